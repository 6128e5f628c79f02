// View > "Profile Page": the choice of page every window's code is for.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSettings>
#include <QTest>
#include <memory>

#include "addons/cursor_code.h"
#include "addons/music_window.h"
#include "addons/table_code.h"
#include "addons/tables_window.h"
#include "app/code_window.h"
#include "app/main_window.h"
#include "fixed_snippets/fixed_snippet_windows.h"
#include "fixed_snippets/fixed_texts.h"
#include "friends/friend_editor_window.h"
#include "import/code_reader.h"
#include "style/page_style.h"
#include "ui/code_box.h"

namespace quillbrook {
namespace {

// Returns an empty string for a window that has no "PageLine" label.
QString pageLine(const QWidget* window) {
    const auto* line = window->findChild<QLabel*>("PageLine");
    return line == nullptr ? QString() : line->text();
}

std::string code(const ui::CodeBox* box) { return box->toPlainText().toStdString(); }

class PageKindTest : public ::testing::Test {
  protected:
    // Every test starts from a store that holds no choice: the first run of the program.
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
};

TEST_F(PageKindTest, StartsOnThe2006PageAndKeepsTheChoiceAcrossARestart) {
    auto form1 = std::make_unique<Form1>();
    EXPECT_EQ(form1->ProfilePage->title(), "Profile Page");
    EXPECT_EQ(form1->ClassicPage->text(), "2006 profile page");
    EXPECT_EQ(form1->TodayPage->text(), "Today's profile page");
    EXPECT_TRUE(form1->ClassicPage->isChecked());
    EXPECT_EQ(form1->pageKind(), PageKind::Classic);
    EXPECT_EQ(form1->preview->pageKind(), PageKind::Classic);

    // The choice is stored without any save step: the next Form1, standing for a new run, reads
    // Today back.
    form1->TodayPage->trigger();
    EXPECT_TRUE(form1->TodayPage->isChecked());
    EXPECT_FALSE(form1->ClassicPage->isChecked());
    form1.reset();

    form1 = std::make_unique<Form1>();  // the next run
    EXPECT_TRUE(form1->TodayPage->isChecked());
    EXPECT_EQ(form1->pageKind(), PageKind::Today);
    EXPECT_EQ(form1->preview->pageKind(), PageKind::Today);
    form1->ClassicPage->trigger();
    form1.reset();
    EXPECT_EQ(Form1().pageKind(), PageKind::Classic);

    // A value the program did not write counts as no choice.
    QSettings().setValue("view/profilePage", "1999");
    EXPECT_EQ(Form1().pageKind(), PageKind::Classic);
}

TEST_F(PageKindTest, OpenWindowsRebuildTheirCodeAndSayWhichPageItIsFor) {
    Form1 form1;
    form1.show();
    form1.Tables->trigger();
    QTest::keyClicks(form1.form8->BGC, "ff0000");
    TableFields tables;
    tables.BGC = "ff0000";
    EXPECT_EQ(code(form1.form8->Text4), generateTableCode(tables));
    // The page line names the page the window's code is built for.
    EXPECT_EQ(pageLine(form1.form8), "For the 2006 profile page");
    form1.Music->trigger();
    form1.Friends->trigger();
    const std::string music = code(form1.form5->Text2);
    form1.Blog->trigger();
    form1.Gcode->trigger();
    // The settings change while the Get Code window is open; switching the page below rebuilds
    // that window from the settings as they are now.
    form1.BGC->setText("000000");

    form1.TodayPage->trigger();
    // Switching the page rebuilds every open window's code while keeping the values typed into it,
    // so BGC stays "ff0000".
    EXPECT_EQ(code(form1.form8->Text4), generateTodayTableCode(tables));
    EXPECT_EQ(pageLine(form1.form8), "For today's profile page: paste it in About Me");
    EXPECT_EQ(code(form1.form5->Text2), music);  // the same code on both pages
    EXPECT_EQ(pageLine(form1.form5), "For today's profile page: paste it in About Me");
    EXPECT_TRUE(form1.form10->Label8->text().startsWith("Put this code in the About Me section"));
    EXPECT_EQ(code(form1.form12->Text1), todayBlogStep1Code());
    // On today's page the blog code has only step 1, so the step 2 box is emptied; switching back
    // to classic fills it again.
    EXPECT_EQ(code(form1.form12->Text2), "");
    EXPECT_EQ(form1.form12->Label5->text(), "Today's profile page needs only step 1.");
    EXPECT_EQ(form1.form12->Label3->text(), "and paste it in the About Me section");
    PageStyleSettings style = form1.settings();
    EXPECT_EQ(code(form1.form2->Text1), generateTodayPageStyleCode(style));
    EXPECT_EQ(form1.previewPieces().at(PreviewPiece::PageStyle), generateTodayPageStyleCode(style));
    EXPECT_EQ(form1.previewPieces().at(PreviewPiece::Tables), generateTodayTableCode(tables));

    // Typing goes on building today's code; a window opened now starts with it.
    QTest::keyClicks(form1.form8->Text1, "50");
    tables.Text1 = "50";
    EXPECT_EQ(code(form1.form8->Text4), generateTodayTableCode(tables));
    form1.Contact->trigger();
    // A window opened after the switch starts with today's code.
    EXPECT_EQ(code(form1.form13->Text1), todayContactBoxCode());
    EXPECT_EQ(pageLine(form1.form13), "For today's profile page: paste it in About Me");

    form1.ClassicPage->trigger();
    EXPECT_EQ(code(form1.form8->Text4), generateTableCode(tables));
    EXPECT_EQ(code(form1.form12->Text2), blogStep2Code());
    EXPECT_TRUE(form1.form10->Label8->text().startsWith("Put this code at the very end"));
    EXPECT_EQ(form1.form12->Label5->text(), "and pase it at the very top of the About Me section");
    EXPECT_EQ(code(form1.form13->Text1), contactBoxCode());
    EXPECT_EQ(code(form1.form2->Text1), generatePageStyleCode(style));
    EXPECT_EQ(pageLine(form1.form2), "For the 2006 profile page");
}

TEST_F(PageKindTest, OpenCodeOfTodaysCodeSwitchesToTodaysPageAndSaysSo) {
    Form1 form1;
    const std::string today = todayContactBoxCode();
    const CodeReading reading = readCode(today);
    ASSERT_EQ(reading.pieces.size(), 1u);
    // openPiece returns the message to show, and opening code written for the other page switches
    // View > Profile Page to that page.
    const QString said = form1.openPiece(reading.pieces[0], today);
    EXPECT_EQ(form1.pageKind(), PageKind::Today);
    EXPECT_TRUE(form1.TodayPage->isChecked());
    EXPECT_TRUE(said.startsWith("View > Profile Page is now \"Today's profile page\". "))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith("opened with the fields of this code")) << said.toStdString();
    EXPECT_EQ(code(form1.form13->Text1), today);

    // Code for the 2006 page switches back; code the same on both pages leaves the choice.
    const CodeReading classic = readCode(contactBoxCode());
    ASSERT_EQ(classic.pieces.size(), 1u);
    EXPECT_TRUE(form1.openPiece(classic.pieces[0], contactBoxCode())
                    .startsWith("View > Profile Page is now \"2006 profile page\". "));
    EXPECT_EQ(form1.pageKind(), PageKind::Classic);
    form1.TodayPage->trigger();
    const std::string cursor = generateCursorCode("arrow");
    const CodeReading shared = readCode(cursor);
    ASSERT_EQ(shared.pieces.size(), 1u);
    // Cursor code is the same on both pages, so opening it keeps the current choice, Today, and
    // the message does not mention the View menu.
    EXPECT_FALSE(form1.openPiece(shared.pieces[0], cursor).startsWith("View"));
    EXPECT_EQ(form1.pageKind(), PageKind::Today);
}

}  // namespace
}  // namespace quillbrook
