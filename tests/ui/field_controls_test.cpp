/*
 * Checks that a RecordField table ties a struct's members to the controls it names. addCombo
 * builds a combo from a table row, showFields writes a record into the window, and readFields
 * reads one back from the controls' current state. A name with no matching control throws
 * std::logic_error. SampleWindow gives each test its own window, with one control for each row,
 * named as the table names them.
 */
#include "ui/field_controls.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "ui/controls.h"

namespace quillbrook {
namespace {

struct Sample {
    std::string Text1;
    std::string Combo1 = "Top";
    bool Check1 = false;
    // An int because the greyable check has a third state; the value 2 reads back as
    // Qt::PartiallyChecked.
    int Check2 = 0;
    std::string Text2;
};

constexpr const char* kPlaces[] = {"Top", "Middle", "Bottom"};

// Each row pairs a control name, a caption and a kind (plain text when omitted) with the member it
// reads and writes. The combo row also carries its list.
const RecordField<Sample> kSample[] = {
    {{"Text1", "Name"}, &Sample::Text1},
    {{"Combo1", "Place", FieldKind::Combo, kPlaces}, &Sample::Combo1},
    {{"Check1", "Shown", FieldKind::Check}, &Sample::Check1},
    {{"Check2", "Bold", FieldKind::GreyableCheck}, &Sample::Check2},
    {{"Text2", "Notes"}, &Sample::Text2},
};

// A window with one control of each kind a table can read.
struct SampleWindow {
    SampleWindow() {
        ui::addLineEdit(&window, "Text1", 0, 0, 1215, 285);
        // The combo takes its name, list and starting text from the table row rather than from
        // separate arguments.
        combo = ui::addCombo(&window, kSample[1], 0, 360, 1815, 315);
        ui::addCheckBox(&window, "Check1", "Shown", 0, 720, 1215, 255);
        ui::addCheckBox(&window, "Check2", "Bold", 0, 1080, 1215, 255);
        ui::addTextBox(&window, "Text2", 0, 1440, 1815, 600);
    }
    QWidget window;
    QComboBox* combo;
};

TEST(FieldControls, AComboTakesItsNameListAndStartFromTheTable) {
    SampleWindow w;
    EXPECT_EQ(w.combo->objectName(), "Combo1");
    EXPECT_EQ(w.combo->currentText(), "Top");
    ASSERT_EQ(w.combo->count(), 3);
    EXPECT_EQ(w.combo->itemText(1), "Middle");
    EXPECT_TRUE(w.combo->isEditable());
}

TEST(FieldControls, RecordsGoIntoControlsAndComeBackWhole) {
    SampleWindow w;
    const FieldTable<Sample> table = kSample;
    const Sample start = ui::readFields(&w.window, table);
    EXPECT_EQ(start.Text1, "");
    EXPECT_EQ(start.Combo1, "Top");
    EXPECT_FALSE(start.Check1);
    EXPECT_EQ(start.Check2, 0);

    // The combo text is not among kPlaces, and Check2 is 2, the greyed state.
    const Sample shown{"Tom", "Far away", true, 2, "line 1\nline 2"};
    ui::showFields(&w.window, table, shown);
    const Sample read = ui::readFields(&w.window, table);
    EXPECT_EQ(read.Text1, "Tom");
    EXPECT_EQ(read.Combo1, "Far away");  // a text not in the list stays as it is
    EXPECT_TRUE(read.Check1);
    EXPECT_EQ(read.Check2, 2);  // greyed
    EXPECT_EQ(read.Text2, "line 1\nline 2");
    EXPECT_EQ(w.window.findChild<ui::CheckBox*>("Check2")->checkState(), Qt::PartiallyChecked);
}

TEST(FieldControls, ReadingFollowsTyping) {
    SampleWindow w;
    w.window.show();
    QTest::keyClicks(w.window.findChild<QLineEdit*>("Text1"), "Ann");
    QTest::mouseClick(w.window.findChild<ui::CheckBox*>("Check1"), Qt::LeftButton, {},
                      QPoint(6, 8));
    // selectAll makes the typed "Mid" replace "Top" instead of being added to it.
    w.combo->lineEdit()->selectAll();
    QTest::keyClicks(w.combo, "Mid");
    const Sample read = ui::readFields(&w.window, FieldTable<Sample>(kSample));
    EXPECT_EQ(read.Text1, "Ann");
    EXPECT_TRUE(read.Check1);
    EXPECT_EQ(read.Combo1, "Mid");
}

// A table naming a control the window lacks is a mistake in the program, not in the input.
TEST(FieldControls, AMissingControlIsReported) {
    QWidget window;
    ui::addLineEdit(&window, "Text1", 0, 0, 1215, 285);
    // Only Text1 exists here, so reading the whole table fails on the controls that are missing.
    EXPECT_THROW(ui::readFields(&window, FieldTable<Sample>(kSample)), std::logic_error);
    EXPECT_THROW(ui::fieldControl(&window, "Combo1"), std::logic_error);
    EXPECT_EQ(ui::fieldControl(&window, "Text1"), window.findChild<QLineEdit*>("Text1"));
}

}  // namespace
}  // namespace quillbrook
