// The readability note of every window that measures colours, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "addons/scroll_bars_window.h"
#include "addons/tables_window.h"
#include "app/code_window.h"
#include "app/main_window.h"
#include "falling_text/falling_text_window.h"
#include "ui/colour_swatch_palette.h"
#include "ui/readability_note.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

using testing::clickButton;
using testing::clickMark;
using testing::codeText;
using testing::control;
using testing::retype;
using testing::typeInto;

// Looks the note up by its object name; every test asserts the result is not null before using it.
ui::ReadabilityNote* noteOf(QWidget* window) {
    return control<ui::ReadabilityNote>(window, "readabilityNote");
}

// Each test gets a new main window, shown in SetUp because a child widget only counts as visible
// once its window is shown, so isVisible checks would fail on an unshown window.
class ReadabilityNotes : public ::testing::Test {
  protected:
    void SetUp() override { main.show(); }
    Form1 main;
};

// The note stays hidden until a pair of colours can be measured and one falls below its threshold:
// 4.5:1 for normal text, 3:1 for large text.
TEST_F(ReadabilityNotes, MainWindowNotesTextAndLinksHardToReadUntilTheyReadWell) {
    ui::ReadabilityNote* note = noteOf(&main);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden());
    typeInto(main.BGC, "FFFFFF");
    EXPECT_TRUE(note->isHidden());  // no text colour yet
    main.Text2->setFocus();
    typeInto(main.Text2, "C8C8C8");
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              "Text on the background: contrast 1.6:1, hard to read (4.5:1 or more reads well)");
    // The accessible name follows the text, so a screen reader reads the same note that is shown.
    EXPECT_EQ(note->accessibleName(), note->text());
    EXPECT_EQ(main.focusWidget(), main.Text2);  // the note takes no keyboard
    EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);

    // One line in the window's own font, under "Get Code!", inside the window.
    EXPECT_EQ(note->font(), main.font());
    // The note must sit below the Get Code! button, fit inside its parent and fit its text on one
    // line.
    EXPECT_GT(note->y(), main.Command1->geometry().bottom());
    EXPECT_TRUE(note->parentWidget()->rect().contains(note->geometry()));
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width());

    // It blocks nothing and changes no code.
    clickButton(main.Command1);
    ASSERT_NE(main.form2, nullptr);
    // Clicking Get Code! while the note shows still produces exactly the generated page style
    // code.
    EXPECT_EQ(codeText(main.form2, "Text1").toStdString(), generatePageStyleCode(main.settings()));
    main.form2->close();

    // A yellow swatch for the links: the first pair shows, every pair is in the tooltip.
    clickButton(main.palettes[2]->button(5));
    ASSERT_EQ(main.Text3->text(), "FFFF00");
    EXPECT_TRUE(note->text().startsWith("Text on the background: contrast 1.6:1"));
    EXPECT_EQ(note->toolTip(),
              "Text on the background: contrast 1.6:1, hard to read (4.5:1 or more reads well)\n"
              "Links on the background: contrast 1:1, hard to read (4.5:1 or more reads well)");

    // Black text passes on white, so the links pair becomes the only failing pair and moves into
    // the text.
    retype(main.Text2, "000000");
    EXPECT_EQ(note->text(),
              "Links on the background: contrast 1:1, hard to read (4.5:1 or more reads well)");
    retype(main.Text3, "000099");
    EXPECT_TRUE(note->isHidden());

    // Large text is measured at 3:1: #949494 on white is 3.03:1.
    retype(main.Text2, "949494");
    EXPECT_TRUE(note->isVisible());
    retype(main.Combo4, "18pt");
    EXPECT_TRUE(note->isHidden());
    retype(main.Combo4, "14pt");
    EXPECT_TRUE(note->isVisible());
    clickMark(main.Check[0]);  // Bold
    EXPECT_TRUE(note->isHidden());

    // An empty Background Color leaves the page's own light grey behind the text.
    retype(main.Text2, "FFFFFF");
    EXPECT_EQ(note->text(),
              "Text on the background: contrast 1:1, hard to read (3:1 or more reads well)");
    retype(main.BGC, "");
    EXPECT_EQ(note->text(),
              "Text on the background: contrast 1.2:1, hard to read (3:1 or more reads well)");
    main.New->trigger();
    EXPECT_TRUE(note->isHidden());
}

// The falling text colour is measured against the main window's background, not a colour of its
// own window. White on the default grey fails at 1.2:1, black passes on it, and a dark blue
// background makes black fail instead.
TEST_F(ReadabilityNotes, FallingTextIsMeasuredOnTheMainWindowsBackground) {
    main.Ftext->trigger();
    Form11* falling = main.form11;
    ASSERT_NE(falling, nullptr);
    ui::ReadabilityNote* note = noteOf(falling);
    ASSERT_NE(note, nullptr);
    // White, the colour it opens with, on the page's own light grey.
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              "Falling text on the background: contrast 1.2:1, hard to read (4.5:1 or more reads "
              "well)");
    // Here the note wraps, so it is checked to be tall enough for its wrapped text.
    EXPECT_TRUE(note->wordWrap());
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
    EXPECT_TRUE(note->parentWidget()->rect().contains(note->geometry()));
    EXPECT_GT(note->y(), control(falling, "CopyText2")->geometry().bottom());

    clickMark(falling->Option1[1]);  // Black
    EXPECT_TRUE(note->isHidden());
    typeInto(main.BGC, "000033");
    EXPECT_EQ(note->text(),
              "Falling text on the background: contrast 1:1, hard to read (4.5:1 or more reads "
              "well)");
    clickMark(falling->Option1[0]);  // White
    EXPECT_TRUE(note->isHidden());
}

// The page text colour comes from the main window's Text2 and is measured on the tables' own
// background. The note stays hidden until both colours are set.
TEST_F(ReadabilityNotes, TablesMeasureThePageTextOnTheirBackground) {
    main.Tables->trigger();
    Form8* tables = main.form8;
    ASSERT_NE(tables, nullptr);
    ui::ReadabilityNote* note = noteOf(tables);
    ASSERT_NE(note, nullptr);
    typeInto(tables->BGC, "FFFFCC");
    EXPECT_TRUE(note->isHidden());  // the page text has no colour yet
    typeInto(main.Text2, "FFFFFF");
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              "Page text on the tables: contrast 1:1, hard to read (4.5:1 or more reads well)");
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width());
    EXPECT_GT(note->y(), control(tables, "CopyText4")->geometry().bottom());
    retype(tables->BGC, "000099");
    EXPECT_TRUE(note->isHidden());
    // A table window opened later knows the page text at once.
    tables->close();
    // Deferred deletes are run so the closed window is gone before Tables opens a fresh one, which
    // must know the page text colour at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.Tables->trigger();
    typeInto(main.form8->BGC, "white");
    EXPECT_TRUE(noteOf(main.form8)->isVisible());
}

// The scroll bar face (Text3) is measured on the track (Text1) at 3:1. C0C0C0 on white fails at
// 1.8:1, 808080 passes, and the generated code keeps the failing colour.
TEST_F(ReadabilityNotes, ScrollBarFaceOnTrackNeedsThreeToOne) {
    main.Scroll->trigger();
    Form9* bars = main.form9;
    ASSERT_NE(bars, nullptr);
    ui::ReadabilityNote* note = noteOf(bars);
    ASSERT_NE(note, nullptr);
    typeInto(bars->Text1, "FFFFFF");
    EXPECT_TRUE(note->isHidden());
    typeInto(bars->Text3, "C0C0C0");
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              "Scroll bar face on the track: contrast 1.8:1, hard to read (3:1 or more reads "
              "well)");
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
    EXPECT_TRUE(note->parentWidget()->rect().contains(note->geometry()));
    const QString code = codeText(bars, "Text5");
    EXPECT_TRUE(code.contains("scrollbar-face-color:C0C0C0"));
    retype(bars->Text3, "808080");
    EXPECT_TRUE(note->isHidden());
}

}  // namespace
}  // namespace quillbrook
