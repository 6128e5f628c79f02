#include "import/open_code_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "addons/cursor_code.h"
#include "addons/cursor_window.h"
#include "addons/music_window.h"
#include "addons/scroll_bars_window.h"
#include "addons/table_code.h"
#include "addons/tables_window.h"
#include "app/main_window.h"
#include "falling_text/falling_text_code.h"
#include "falling_text/falling_text_window.h"
#include "friends/friend_editor_window.h"
#include "friends/friend_list_code.h"

namespace quillbrook {
namespace {

QStringList listed(const Form16* window) {
    QStringList lines;
    for (int i = 0; i < window->List1->count(); ++i) lines << window->List1->item(i)->text();
    return lines;
}

class OpenCodeWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form1_.show();
        form1_.OpenCode->trigger();
        window_ = form1_.form16;
        ASSERT_NE(window_, nullptr);
    }

    // Pastes text into the box with the keyboard and presses "Open" with the mouse.
    void pasteAndOpen(const std::string& text) {
        window_->Text1->setFocus();
        QTest::keyClick(window_->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_->Text1, Qt::Key_Delete);
        if (!text.empty()) {
            QApplication::clipboard()->setText(QString::fromStdString(text));
            QTest::keyClick(window_->Text1, Qt::Key_V, Qt::ControlModifier);
        }
        ASSERT_EQ(window_->Text1->toPlainText().toStdString(), text);
        QTest::mouseClick(window_->Command1, Qt::LeftButton);
    }

    Form1 form1_;
    Form16* window_ = nullptr;
};

TEST_F(OpenCodeWindow, FillsTheWindowOfEachPiece) {
    PageStyleSettings page;
    page.BGC = "000000";
    page.Text3 = "FF0066";
    page.Combo6 = "12pt";
    page.Check6 = 1;
    TableFields table;
    table.Text2 = "FFFFFF";
    table.Combo1 = "dotted";
    table.Text5 = "3";
    FriendGrid friends;
    friends.rows = "1";
    friends.friendsPerRow = "2";
    friends.friendSlots[0] = {"Tom", "http://x/tom", "http://x/tom.jpg"};
    friends.friendSlots[5] = {"Ann \"A\"", "http://x/ann", ""};
    const std::string falling =
        buildFallingTextCode("Hi \xC3\xA9t\xC3\xA9", FallingTextMode::Big, "2", "Red").code;
    const std::string cursor = generateCursorCode("");
    const std::string pageCode = generatePageStyleCode(page);
    const std::string tableCode = generateTableCode(table);
    const std::string friendCode = generateFriendListCode(friends);

    pasteAndOpen("About me!\n" + pageCode + "\n" + tableCode + falling + "\n\n" + cursor +
                 "\nand my friends:\n" + friendCode);

    EXPECT_EQ(
        listed(window_),
        QStringList({"Page style: the main window's settings are set; Get Code shows this code",
                     "Tables: opened with the fields of this code",
                     "Falling Text Editor: opened with the fields of this code",
                     "Cursor: opened with the fields of this code",
                     "Friend Editor: opened with the fields of this code"}));
    EXPECT_EQ(form1_.settings(), page);
    EXPECT_EQ(form1_.form8->Text4->toPlainText().toStdString(), tableCode);
    EXPECT_EQ(form1_.form8->Combo1->currentText(), "dotted");
    ASSERT_NE(form1_.form11, nullptr);
    EXPECT_EQ(form1_.form11->Text1->toPlainText(), QString::fromUtf8("Hi \xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(form1_.form11->Check1->value(), 1);
    EXPECT_EQ(form1_.form11->Text3->text(), "2");
    EXPECT_EQ(form1_.form11ColourIndex, 4);
    EXPECT_EQ(form1_.form11->Text2->toPlainText().toStdString(), falling);
    EXPECT_EQ(form1_.form6->Text2->toPlainText().toStdString(), cursor);
    ASSERT_NE(form1_.form10, nullptr);
    EXPECT_EQ(form1_.form10->Text4->toPlainText().toStdString(), friendCode);
    EXPECT_EQ(form1_.form10->Command1[0]->text(), "Tom");
    EXPECT_EQ(form1_.form10->Command1[5]->text(), "Ann \"A\"");
    EXPECT_TRUE(form1_.form10->Command1[5]->isVisible());
    EXPECT_FALSE(form1_.form10->Command1[1]->isVisible());
    // Windows without a piece are not opened.
    EXPECT_EQ(form1_.form5, nullptr);
    EXPECT_EQ(form1_.form9, nullptr);
}

TEST_F(OpenCodeWindow, LeavesOtherWindowsAndSlotsAsTheyWere) {
    form1_.Scroll->trigger();
    QTest::keyClicks(form1_.form9->Text1, "123456");
    form1_.heldFriends.friendSlots[20].name = "kept?";
    form1_.BGC->setText("FFFF00");
    const std::string cursor = generateCursorCode("7");

    pasteAndOpen(cursor);

    EXPECT_EQ(listed(window_), QStringList({"Cursor: opened with the fields of this code"}));
    EXPECT_EQ(form1_.form6->Text1->text(), "7");
    EXPECT_EQ(form1_.form9->Text1->text(), "123456");
    EXPECT_EQ(form1_.BGC->text(), "FFFF00");
    EXPECT_EQ(form1_.form10, nullptr);
    EXPECT_EQ(form1_.heldFriends.friendSlots[20].name, "kept?");
}

TEST_F(OpenCodeWindow, ListsWhatItDoesNotRecognise) {
    std::string damaged = generateTableCode({.BGC = "000000"});
    damaged[damaged.find("background")] = 'B';
    const std::string cursor = generateCursorCode("3");
    pasteAndOpen("ab " + damaged + cursor);
    const QString end = QString::number(3 + damaged.size());
    EXPECT_EQ(listed(window_),
              QStringList({"Not recognised: characters 3 to " + end + ", left alone",
                           "Cursor: opened with the fields of this code"}));
    EXPECT_EQ(form1_.form8, nullptr);

    pasteAndOpen("");
    EXPECT_EQ(listed(window_), QStringList({"No Quillbrook code found"}));
}

TEST_F(OpenCodeWindow, OfTwoPiecesForOneWindowOpensTheLater) {
    const std::string first = generateCursorCode("3"), second = generateCursorCode("14");
    pasteAndOpen(first + second);
    const QString n = QString::number(first.size()),
                  end = QString::number(first.size() + second.size());
    EXPECT_EQ(listed(window_),
              QStringList({"Not opened: characters 0 to " + n +
                               " hold code for the same window as characters " + n + " to " + end,
                           "Cursor: opened with the fields of this code"}));
    EXPECT_EQ(form1_.form6->Text1->text(), "14");
}

}  // namespace
}  // namespace quillbrook
