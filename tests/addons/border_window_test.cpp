/*
 * Drives the border window through its widgets and checks the code shown in its output box. The
 * tests type into the thickness field and click colour options. They then compare the box with the
 * same style string rebuilt here, which tests the window's wiring apart from the builder. The last
 * test goes through the main window's menu action. It checks that a closed border window is
 * destroyed and that a reopened one starts from its defaults.
 */
#include "addons/border_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "addons/addon_fields.h"
#include "addons/border_code.h"
#include "app/main_window.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

// Rebuilds the expected text without calling generateBorderCode, so ("5", "Red") gives "...border:
// 5px solid Red;}...".
QString borderCode(const QString& thickness, const QString& colour) {
    return "<style type=\"text/css\">body {border: " + thickness + "px solid " + colour +
           ";}</style>";
}

using testing::clickMark;
using testing::expectEachChangeRebuilds;
using testing::FieldChange;
using testing::retype;
using testing::typeInto;

TEST(BorderWindow, EveryFieldRebuildsTheCode) {
    Form15 w;
    w.show();
    auto build = [](const BorderFields& f) { return generateBorderCode(f.Text1, f.colour); };
    // Each FieldChange pairs a label, an action on the window and the matching edit to the
    // expected fields. This helper makes the click on Option1[index] set the expected colour to
    // the option's caption.
    auto option = [&](std::size_t index, const char* colour) {
        return FieldChange<BorderFields>{colour, [&w, index] { clickMark(w.Option1[index]); },
                                         [colour](BorderFields& f) { f.colour = colour; }};
    };
    // The options are clicked out of index order and the run ends on 0. Text1 is retyped at the
    // end, so each option and a replaced thickness must each show up in the box.
    expectEachChangeRebuilds(
        w.Text2, BorderFields{}, build,
        {FieldChange<BorderFields>{"Text1 typed", [&] { typeInto(w.Text1, "5"); },
                                   [](BorderFields& f) { f.Text1 = "5"; }},
         option(4, "Red"), option(1, "Black"), option(2, "Blue"), option(3, "Green"),
         option(0, "White"),
         FieldChange<BorderFields>{"Text1 retyped", [&] { retype(w.Text1, "12"); },
                                   [](BorderFields& f) { f.Text1 = "12"; }}});
}

TEST(BorderWindow, OpensWithWhiteChosenAndItsCodeBuilt) {
    Form15 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.windowTitle(), "Border");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // At open, option 0 is checked and holds focus. The hidden Label3 already reads White, which
    // matches the colour the code is built with while Text1 is still empty.
    EXPECT_TRUE(form.Option1[0]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form.Option1[0]);
    EXPECT_TRUE(form.Label3->isHidden());
    EXPECT_EQ(form.Label3->text(), "White");
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_EQ(form.Text2->toPlainText(),
              "<style type=\"text/css\">body {border: px solid White;}</style>");
    EXPECT_EQ(form.Label4->text(), "Thanks for the code Corvel");
}

TEST(BorderWindow, OptionClicksChangeOnlyTheColour) {
    Form15 form;
    form.show();
    QTest::keyClicks(form.Text1, "5");
    EXPECT_EQ(form.Text2->toPlainText(), borderCode("5", "White"));

    // order maps each caption to its Option1 index: Red 4, Black 1, Blue 2, Green 3 and White 0.
    // The ASSERT on the text catches a reordered option list before any code is compared.
    const char* captions[] = {"Red", "Black", "Blue", "Green", "White"};
    const std::size_t order[] = {4, 1, 2, 3, 0};
    for (std::size_t k = 0; k < 5; ++k) {
        QRadioButton* option = form.Option1[order[k]];
        ASSERT_EQ(option->text(), captions[k]);
        clickMark(option);
        EXPECT_TRUE(option->isChecked());
        EXPECT_EQ(form.Text2->toPlainText(), borderCode("5", captions[k])) << captions[k];
    }
}

TEST(BorderWindow, ClearingTheThicknessKeepsTheChosenColour) {
    Form15 form;
    form.show();
    QTest::keyClicks(form.Text1, "12");
    clickMark(form.Option1[3]);
    EXPECT_EQ(form.Text2->toPlainText(), borderCode("12", "Green"));
    // Emptying the thickness leaves "px" with nothing in front of it. The Green chosen earlier
    // stays.
    testing::retype(form.Text1, "");
    EXPECT_EQ(form.Text2->toPlainText(), borderCode("", "Green"));
}

TEST(BorderWindow, ReopeningFromTheMenuStartsAfresh) {
    Form1 main;
    main.show();
    ASSERT_TRUE(main.Border->isEnabled());
    main.Border->trigger();
    ASSERT_FALSE(main.form15.isNull());
    QTest::keyClicks(main.form15->Text1, "3");
    clickMark(main.form15->Option1[4]);
    ASSERT_EQ(main.form15->Text2->toPlainText(), borderCode("3", "Red"));

    // close() alone leaves the window alive until its deferred deletion runs. Delivering the
    // DeferredDelete events by hand lets form15 become null inside the test.
    main.form15->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main.form15.isNull());

    // A second trigger builds a new window, so the earlier 3 and Red are gone and the code is back
    // to an empty thickness with White.
    main.Border->trigger();
    ASSERT_FALSE(main.form15.isNull());
    EXPECT_EQ(main.form15->Text2->toPlainText(), borderCode("", "White"));
}

}  // namespace
}  // namespace quillbrook
