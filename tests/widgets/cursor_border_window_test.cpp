/*
 * Drives the cursor window (Form6) and the border window (Form15) with simulated keys and clicks,
 * then compares the text in each output box with strings rebuilt by cursorCode and borderCode.
 * Other tests check the opening state, check that the number box sits over a blank part of the
 * instruction label, and check how the main window Form1 opens these windows from its menu
 * actions. An open window is reused, and a closed one is replaced by a fresh one. Each test builds
 * its own windows, so the only thing shared between tests is the running application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "app/main_window.h"
#include "widgets/border_window.h"
#include "widgets/cursor_code.h"
#include "widgets/cursor_window.h"

namespace quillbrook {
namespace {

// Joins CursorCatalogueBase, "/Cursors/" and the file name into one address and uses it twice,
// once for BODY and once for links. For example, "12.cur" gives a url ending in "/Cursors/12.cur"
// in both rules.
QString cursorCode(const std::string& file) {
    const std::string address = std::string(CursorCatalogueBase) + "/Cursors/" + file;
    return QString::fromStdString("<STYLE TYPE=\"text/css\">p {align=justify}BODY{cursor: url(" +
                                  address + "), auto;}a {cursor: url(" + address +
                                  "), auto;}</STYLE>");
}

// The thickness is inserted exactly as typed, so an empty field gives "border: px solid White",
// which is the text the window shows when it opens.
QString borderCode(const QString& thickness, const QString& colour) {
    return "<style type=\"text/css\">body {border: " + thickness + "px solid " + colour +
           ";}</style>";
}

// Select-all followed by one Backspace empties the field in a single edit, so the window sees one
// change straight to empty text rather than one change per deleted character.
void clearLine(QLineEdit* edit) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void clickOption(QRadioButton* option) {
    // On the round mark itself, whatever the width of the caption.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Checks the fixed size, the absent maximize button, the instruction taken from
// cursorInstruction() at 12 points, two empty boxes, and an output box that can still be edited.
TEST(CursorWindow, OpensEmptyWithItsInstructionInTwelvePoint) {
    Form6 form;
    EXPECT_EQ(form.windowTitle(), "Cursor");
    EXPECT_EQ(form.size(), QSize(416, 213));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.Label1->text().toStdString(), cursorInstruction());
    EXPECT_EQ(form.Label1->font().pointSize(), 12);
    EXPECT_EQ(form.Label2->text(), "* Code does not work in Netscape");
    // If the label's preferred width is no wider than its actual width, the whole caption fits.
    EXPECT_LE(form.Label2->sizeHint().width(), form.Label2->width()) << "caption cut off";
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_TRUE(form.Text2->toPlainText().isEmpty());
    EXPECT_FALSE(form.Text2->isReadOnly());
}

// Renders the label, maps Text1's geometry into label coordinates, and counts the pixels inside
// that area that differ from the label's bottom-right pixel, which is taken as the background. Any
// inked pixel means the box covers part of the instruction text.
TEST(CursorWindow, NumberBoxSitsInTheGapOfTheInstruction) {
    Form6 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage label = form.Label1->grab().toImage();
    QRect box = form.Text1->geometry().translated(-form.Label1->pos());
    ASSERT_TRUE(QRect(QPoint(0, 0), label.size()).contains(box)) << "box off the instruction";
    box.adjust(0, 2, 0, -2);  // the lines above and below may reach its edges
    const QRgb blank = label.pixel(label.width() - 1, label.height() - 1);
    int inked = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) inked += label.pixel(x, y) != blank;
    }
    EXPECT_EQ(inked, 0) << "the box hides part of the instruction";
    // All of the instruction shows, above the output box.
    EXPECT_GE(form.Label1->height(), form.Label1->heightForWidth(form.Label1->width()));
    EXPECT_LT(form.Label1->geometry().bottom(), form.Text2->y());
}

// Each edit rebuilds the whole code from the number alone. An empty number still gives a file
// name, ".cur".
TEST(CursorWindow, EveryChangeOfTheNumberRebuildsTheCode) {
    Form6 form;
    QTest::keyClicks(form.Text1, "12");
    EXPECT_EQ(form.Text2->toPlainText(), cursorCode("12.cur"));

    // Text written by hand into the output is replaced, not amended, on the next change of the
    // number.
    form.Text2->setPlainText("typed over");
    QTest::keyClick(form.Text1, Qt::Key_Backspace);
    EXPECT_EQ(form.Text2->toPlainText(), cursorCode("1.cur"));

    clearLine(form.Text1);
    EXPECT_EQ(form.Text2->toPlainText(), cursorCode(".cur"));
}

TEST(BorderWindow, OpensWithWhiteChosenAndItsCodeBuilt) {
    Form15 form;
    form.show();
    // The window must be active before the focus check below means anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.windowTitle(), "Border");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.Option1[0]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form.Option1[0]);
    // The hidden Label3 holds the colour name, and the code is built from it.
    EXPECT_TRUE(form.Label3->isHidden());
    EXPECT_EQ(form.Label3->text(), "White");
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_EQ(form.Text2->toPlainText(), borderCode("", "White"));
    EXPECT_EQ(form.Label4->text(), "Thanks for the code Corvel");
}

// Thickness "5" stays fixed while the colour changes. order maps each caption to its option index,
// so "Red" is Option1[4] and "White" is Option1[0].
TEST(BorderWindow, OptionClicksChangeOnlyTheColour) {
    Form15 form;
    form.show();
    QTest::keyClicks(form.Text1, "5");
    EXPECT_EQ(form.Text2->toPlainText(), borderCode("5", "White"));

    const char* captions[] = {"Red", "Black", "Blue", "Green", "White"};
    const std::size_t order[] = {4, 1, 2, 3, 0};
    for (std::size_t k = 0; k < 5; ++k) {
        QRadioButton* option = form.Option1[order[k]];
        ASSERT_EQ(option->text(), captions[k]);
        clickOption(option);
        EXPECT_TRUE(option->isChecked());
        EXPECT_EQ(form.Text2->toPlainText(), borderCode("5", captions[k])) << captions[k];
    }
}

// Clearing the thickness rebuilds the code from the remembered colour rather than falling back to
// White.
TEST(BorderWindow, ClearingTheThicknessKeepsTheChosenColour) {
    Form15 form;
    form.show();
    QTest::keyClicks(form.Text1, "12");
    clickOption(form.Option1[3]);
    EXPECT_EQ(form.Text2->toPlainText(), borderCode("12", "Green"));
    clearLine(form.Text1);
    EXPECT_EQ(form.Text2->toPlainText(), borderCode("", "Green"));
}

// Closing the window and flushing deferred deletes must leave form15 null. The next trigger then
// builds a new window, with an empty thickness and White, rather than showing the old "3"/Red
// state.
TEST(BorderWindow, ReopeningFromTheMenuStartsAfresh) {
    Form1 main;
    main.show();
    ASSERT_TRUE(main.Border->isEnabled());
    main.Border->trigger();
    ASSERT_FALSE(main.form15.isNull());
    QTest::keyClicks(main.form15->Text1, "3");
    clickOption(main.form15->Option1[4]);
    ASSERT_EQ(main.form15->Text2->toPlainText(), borderCode("3", "Red"));

    main.form15->close();
    // Runs pending deleteLater deletions now. Without this the closed window would still exist and
    // form15 would not yet read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main.form15.isNull());

    main.Border->trigger();
    ASSERT_FALSE(main.form15.isNull());
    EXPECT_EQ(main.form15->Text2->toPlainText(), borderCode("", "White"));
}

// A second trigger while the window is open must keep the same Form6. There is exactly one such
// child, and the "4" typed earlier is still there.
TEST(CursorWindow, OpensFromChangeMouseOnce) {
    Form1 main;
    ASSERT_TRUE(main.Mouse->isEnabled());
    main.Mouse->trigger();
    ASSERT_FALSE(main.form6.isNull());
    QTest::keyClicks(main.form6->Text1, "4");
    main.Mouse->trigger();
    EXPECT_EQ(main.findChildren<Form6*>().size(), 1);
    EXPECT_EQ(main.form6->Text1->text(), "4");
}

}  // namespace
}  // namespace quillbrook
