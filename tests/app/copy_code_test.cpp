// "Copy Code" in every window that shows code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "addons/border_window.h"
#include "addons/cursor_window.h"
#include "addons/music_window.h"
#include "addons/picture_window.h"
#include "addons/scroll_bars_window.h"
#include "addons/tables_window.h"
#include "app/code_window.h"
#include "falling_text/falling_text_window.h"
#include "fixed_snippets/fixed_snippet_windows.h"
#include "friends/friend_editor_window.h"
#include "ui/code_box.h"
#include "ui/copy_button.h"

namespace quillbrook {
namespace {

// File-scope objects handed to the Form10 and Form11 constructors, so they exist for as long as
// any window built from them.
HeldFriends heldFriends;
int fallingTextColour = 0;

// One row per code box: window names the form, make builds a fresh one, and box is the box's
// object name. The copy button is looked up as "Copy" followed by that name.
struct CodeWindowCase {
    const char* window;
    std::function<QWidget*()> make;
    const char* box;
    QSize clientSize;  // grown by one row where the button found no room, and one for a note
    QRect button;
};

// Form12 appears twice because it has two code boxes, each with its own button. Sums such as 433 +
// 23 keep the base height apart from the growth that the clientSize comment describes.
const CodeWindowCase kCases[] = {
    {"Form2", [] { return new Form2([] { return PageStyleSettings{}; }); }, "Text1",
     QSize(351, 280), QRect(264, 244, 81, 25)},
    {"Form5", [] { return new Form5; }, "Text2", QSize(296, 204), QRect(207, 171, 81, 25)},
    {"Form6", [] { return new Form6; }, "Text2", QSize(416, 213), QRect(328, 184, 81, 25)},
    {"Form7", [] { return new Form7; }, "Text5", QSize(312, 246), QRect(223, 213, 81, 25)},
    {"Form8", [] { return new Form8; }, "Text4", QSize(416, 433 + 23), QRect(327, 400, 81, 25)},
    {"Form9", [] { return new Form9; }, "Text5", QSize(294, 292 + 38), QRect(205, 259, 81, 25)},
    {"Form10", [] { return new Form10(heldFriends); }, "Text4", QSize(468, 556),
     QRect(376, 523, 81, 25)},
    {"Form11", [] { return new Form11(fallingTextColour); }, "Text2", QSize(312, 483 + 38),
     QRect(224, 450, 81, 25)},
    {"Form12", [] { return new Form12; }, "Text1", QSize(404, 292), QRect(112, 259, 81, 25)},
    {"Form12", [] { return new Form12; }, "Text2", QSize(404, 292), QRect(312, 259, 81, 25)},
    {"Form13", [] { return new Form13; }, "Text1", QSize(231, 246), QRect(136, 213, 81, 25)},
    {"Form14", [] { return new Form14; }, "Text1", QSize(221, 228), QRect(120, 195, 81, 25)},
    {"Form15", [] { return new Form15; }, "Text2", QSize(312, 246), QRect(223, 213, 81, 25)},
};

class CopyCodeTest : public ::testing::TestWithParam<CodeWindowCase> {
  protected:
    void SetUp() override {
        // The fixture takes the new window into a unique_ptr, so each parameter gets a fresh
        // window that is destroyed after its test.
        window.reset(GetParam().make());
        window->show();
        box = window->findChild<ui::CodeBox*>(GetParam().box);
        // The button is found by name alone, so it must be named "Copy" plus the exact object name
        // of its box.
        button = window->findChild<QPushButton*>(QStringLiteral("Copy") + GetParam().box);
        // A fatal failure in SetUp keeps the test body from running, so no test touches a missing
        // box or button.
        ASSERT_NE(box, nullptr);
        ASSERT_NE(button, nullptr);
    }
    std::unique_ptr<QWidget> window;
    ui::CodeBox* box = nullptr;
    QPushButton* button = nullptr;
};

TEST_P(CopyCodeTest, SitsUnderItsBoxWithoutCoveringAnyOtherControl) {
    EXPECT_EQ(window->size(), GetParam().clientSize);
    EXPECT_EQ(button->geometry(), GetParam().button);
    EXPECT_EQ(button->text(), "Copy Code");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(window->rect().contains(button->geometry()));
    // Only direct children are compared, skipping any that are windows of their own. The overlap
    // check uses the geometry of each child.
    for (QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == button || other->isWindow()) continue;
        EXPECT_FALSE(other->geometry().intersects(button->geometry()))
            << other->objectName().toStdString();
    }
}

TEST_P(CopyCodeTest, PutsTheWholeTextAsShownOnTheClipboard) {
    // What the user typed into the box is part of what is shown, and so of what is copied.
    if (!box->isReadOnly()) {
        box->setFocus();
        QTest::keyClicks(box, "<!-- mine -->");
    }
    const QString shown = box->toPlainText();
    ASSERT_FALSE(shown.isEmpty());
    // Seeding the clipboard makes a copy that did nothing fail instead of passing on leftover
    // text.
    QGuiApplication::clipboard()->setText("stale");

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
    EXPECT_EQ(button->text(), "Copied");
}

INSTANTIATE_TEST_SUITE_P(AllCodeWindows, CopyCodeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CodeWindowCase>& info) {
                             // Joining the window and box names keeps the two Form12 rows apart,
                             // as Form12Text1 and Form12Text2.
                             return std::string(info.param.window) + info.param.box;
                         });

TEST(CopyCode, KeepsLineEndsExactlyAndSaysCopiedForAMoment) {
    QWidget window;
    auto* box = ui::addCodeBox(&window, "Code", 120, 120, 3000, 1500);
    // Mixed \r\n and \n endings check that line ends reach the clipboard unchanged.
    box->setPlainText("<style>\r\n.a { color: red }\r\n</style>\n<br>");
    QPushButton* button = ui::addCopyButton(&window, box, 1740);
    window.show();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "<style>\r\n.a { color: red }\r\n</style>\n<br>");
    EXPECT_EQ(button->text(), "Copied");
    // Halfway through the display time, the label must still read Copied.
    QTest::qWait(ui::kCopiedShownMs / 2);
    EXPECT_EQ(button->text(), "Copied");
    // A second copy within the moment starts it afresh.
    box->setPlainText("second");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "second");
    // By now 1/2 + 3/4 = 1.25 periods have passed since the first click. Copied still shows, so
    // the second click restarted the timer.
    QTest::qWait(ui::kCopiedShownMs * 3 / 4);
    EXPECT_EQ(button->text(), "Copied");
    // qWaitFor polls for up to one more period for the label to return to Copy Code.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->text() == "Copy Code"; }, ui::kCopiedShownMs));
}

}  // namespace
}  // namespace quillbrook
