/*
 * Checks ReadabilityNote. An empty list of pairs hides the note. A non-empty list shows it, gives
 * it the AlertMessage role, sets its accessible name to the first pair's line and its description
 * to every line, and emits announced with that name. The announcement fires only when the note
 * appears or its text changes.
 */
#include "ui/readability_note.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QWidget>

namespace quillbrook {
namespace {

// Builds a pair under the given label with fixed colour field names, so only the label and the
// ratio vary between calls.
ColourOnColour pair(const char* what, double ratio) {
    return {what, "Text Color", "Background Color", ratio, kTextMeasure};
}

TEST(ReadabilityNote, IsAnAlertAnnouncedWhenItAppearsOrChanges) {
    QWidget window;
    window.setFixedSize(434, 549);
    window.show();
    ui::ReadabilityNote note(&window, 7890, 1);
    QSignalSpy announced(&note, &ui::ReadabilityNote::announced);
    // At 15 twips a pixel, the 7890 given above becomes the note's y of 526.
    EXPECT_EQ(note.geometry(), QRect(8, 526, 418, 15));
    EXPECT_TRUE(note.isHidden());
    note.showPairs({});
    EXPECT_TRUE(note.isHidden());
    EXPECT_EQ(announced.count(), 0);

    note.showPairs({pair("Text on the background", 1.6)});
    EXPECT_TRUE(note.isVisible());
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(),
              "Text on the background: contrast 1.6:1, hard to read (4.5:1 or more reads well)");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&note);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
    EXPECT_EQ(accessible->text(QAccessible::Name),
              "Text on the background: contrast 1.6:1, hard to read (4.5:1 or more reads well)");

    // The same note again is news to nobody; a new ratio is.
    note.showPairs({pair("Text on the background", 1.65)});
    // A ratio of 1.65 counts as the same note as 1.6, so the count stays at one.
    EXPECT_EQ(announced.count(), 1);
    note.showPairs({pair("Text on the background", 2.1), pair("Links on the background", 1)});
    EXPECT_EQ(announced.count(), 2);
    EXPECT_EQ(accessible->text(QAccessible::Name),
              "Text on the background: contrast 2.1:1, hard to read (4.5:1 or more reads well)");
    // The description holds one line per pair, joined by a line feed, while the name and the
    // announcement carry only the first line.
    EXPECT_EQ(accessible->text(QAccessible::Description),
              "Text on the background: contrast 2.1:1, hard to read (4.5:1 or more reads well)\n"
              "Links on the background: contrast 1:1, hard to read (4.5:1 or more reads well)");

    note.showPairs({});
    EXPECT_TRUE(note.isHidden());
    // Shown again after going away, it is announced again.
    note.showPairs({pair("Text on the background", 2.1)});
    // The text matches the name announced before, but hiding the note in between means it is
    // announced again.
    EXPECT_EQ(announced.count(), 3);
}

}  // namespace
}  // namespace quillbrook
