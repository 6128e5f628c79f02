/*
 * Tests the cursor window's layout and wiring: its fixed size and captions, and that the number
 * box covers only a blank gap in the instruction label. It also checks that each edit of the
 * number replaces the whole output box, and that the main window's Mouse action opens a single
 * shared instance.
 */
#include "addons/cursor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "addons/cursor_code.h"
#include "app/main_window.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

// Builds the expected code from the base address and a file name, so "1.cur" appears in the same
// url twice, once for BODY and once for links.
QString cursorCode(const std::string& file) {
    const std::string address = std::string(CursorCatalogueBase) + "/Cursors/" + file;
    return QString::fromStdString("<STYLE TYPE=\"text/css\">p {align=justify}BODY{cursor: url(" +
                                  address + "), auto;}a {cursor: url(" + address +
                                  "), auto;}</STYLE>");
}

TEST(CursorWindow, OpensEmptyWithItsInstructionInTwelvePoint) {
    Form6 form;
    EXPECT_EQ(form.windowTitle(), "Cursor");
    EXPECT_EQ(form.size(), QSize(416, 213));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.Label1->text().toStdString(), cursorInstruction());
    EXPECT_EQ(form.Label1->font().pointSize(), 12);
    EXPECT_EQ(form.Label2->text(), "* Code does not work in Netscape");
    EXPECT_LE(form.Label2->sizeHint().width(), form.Label2->width()) << "caption cut off";
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_TRUE(form.Text2->toPlainText().isEmpty());
    EXPECT_FALSE(form.Text2->isReadOnly());
}

TEST(CursorWindow, NumberBoxSitsInTheGapOfTheInstruction) {
    Form6 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage label = form.Label1->grab().toImage();
    // Moving the box into the label's coordinates lets its rectangle index pixels of the grabbed
    // label image.
    QRect box = form.Text1->geometry().translated(-form.Label1->pos());
    ASSERT_TRUE(QRect(QPoint(0, 0), label.size()).contains(box)) << "box off the instruction";
    box.adjust(0, 2, 0, -2);  // the lines above and below may reach its edges
    // The label's bottom-right pixel is taken as the background. Any pixel inside the box area
    // that differs from it counts as text the box would hide.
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

TEST(CursorWindow, EveryChangeOfTheNumberRebuildsTheCode) {
    Form6 form;
    // Text2 is seeded with other text before each edit, so a match shows the whole box was
    // replaced rather than appended to.
    form.Text2->setPlainText("stale");
    QTest::keyClicks(form.Text1, "12");
    EXPECT_EQ(form.Text2->toPlainText(),
              "<STYLE TYPE=\"text/css\">p {align=justify}"
              "BODY{cursor: url(http://www.cursorcatalogue.net/Cursors/12.cur), auto;}"
              "a {cursor: url(http://www.cursorcatalogue.net/Cursors/12.cur), auto;}</STYLE>");

    form.Text2->setPlainText("typed over");
    // Backspace turns 12 into 1, so the file name becomes 1.cur.
    QTest::keyClick(form.Text1, Qt::Key_Backspace);
    EXPECT_EQ(form.Text2->toPlainText(), cursorCode("1.cur"));

    form.Text2->setPlainText("stale");
    testing::retype(form.Text1, "");
    EXPECT_EQ(form.Text2->toPlainText(), cursorCode(".cur"));
}

TEST(CursorWindow, OpensFromChangeMouseOnce) {
    Form1 main;
    ASSERT_TRUE(main.Mouse->isEnabled());
    main.Mouse->trigger();
    ASSERT_FALSE(main.form6.isNull());
    QTest::keyClicks(main.form6->Text1, "4");
    // A second trigger while the window is open must reuse it: there is still one Form6 child, and
    // the typed 4 is still in place.
    main.Mouse->trigger();
    EXPECT_EQ(main.findChildren<Form6*>().size(), 1);
    EXPECT_EQ(main.form6->Text1->text(), "4");
}

}  // namespace
}  // namespace quillbrook
