#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace quillbrook;

// The windows rebuild their code from a combo's text on every change, so a typed text must
// reach them exactly as typed, never completed from the list.
TEST(Combo, TypedTextIsNotCompletedFromTheList) {
    QWidget window;
    QComboBox* combo =
        ui::addCombo(&window, "Combo5", {"Arial", "Verdana"}, "Normal", 0, 0, 1815, 315);
    window.show();
    QApplication::setActiveWindow(&window);
    combo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->clearEditText();
    QSignalSpy changes(combo, &QComboBox::editTextChanged);

    QTest::keyClicks(combo, "A");
    EXPECT_EQ(combo->currentText().toStdString(), "A");
    QTest::keyClicks(combo, "r");
    EXPECT_EQ(combo->currentText().toStdString(), "Ar");
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0][0].toString().toStdString(), "A");
    EXPECT_EQ(changes[1][0].toString().toStdString(), "Ar");
}

// A combo starts editable, showing its given text over its whole list with no item chosen, and
// completes nothing; the list is there when it drops down.
TEST(Combo, StartsWithItsTextOverTheWholeList) {
    QWidget window;
    QComboBox* combo =
        ui::addCombo(&window, "Combo4", {"Normal", "8pt", "10pt"}, "12pt", 0, 0, 1815, 315);
    ASSERT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText().toStdString(), "12pt");
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), "12pt");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->completer(), nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2).toStdString(), "10pt");
    EXPECT_EQ(combo->view()->model()->rowCount(), 3);

    QComboBox* other = ui::addCombo(&window, "Combo5", {"Arial"}, "", 0, 400, 1815, 315);
    EXPECT_EQ(other->completer(), nullptr);
    EXPECT_EQ(other->currentText().toStdString(), "");
    EXPECT_EQ(combo->completer(), nullptr);
}

// A caption is the buddy of its field and names it for assistive tools, in every way a window
// places it.
TEST(Caption, TiesItselfToItsFieldAndNamesIt) {
    QWidget window;
    QLineEdit* edit = ui::addLineEdit(&window, "Text1", 2040, 600, 1215, 285);
    QCheckBox* check = ui::addCheckBox(&window, "Check1", "Bold", 2040, 960, 1215, 255);
    QLineEdit* named = ui::addLineEdit(&window, "Text2", 2040, 1320, 1215, 285);
    const struct {
        QLabel* label;
        QWidget* field;
        const char* objectName;
        const char* accessibleName;  // of the field afterwards
    } cases[] = {
        {ui::addCaption(&window, "Background Color", edit, {120, 1905, 600}), edit,
         "label:Background Color", "Background Color"},
        // A check box is named by its own text, which the caption must not replace.
        {ui::addCaption(&window, "Text Style", check, {120, 1905, 960}), check, "label:Text Style",
         ""},
        // A label the window's code names keeps that name; a closing colon is not spoken.
        {ui::addCaption(&window, "Code :", named, {120, 1215, 1320}, "Label2"), named, "Label2",
         "Code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        EXPECT_EQ(c.label->objectName(), c.objectName);
        EXPECT_EQ(c.label->buddy(), c.field);
        EXPECT_EQ(c.field->accessibleName(), c.accessibleName);
    }
    EXPECT_EQ(cases[0].label->geometry(), QRect(8, 40, 127, 17));

    // A unit after a box is a caption of nothing.
    QLabel* unit = ui::addCaption(&window, "px", nullptr, {3300, 375, 630});
    EXPECT_EQ(unit->objectName(), "label:px");
    EXPECT_EQ(unit->buddy(), nullptr);
}

// A caption drawn taller than the gap above its field stays under the field, so a click there
// still reaches the field.
TEST(Caption, StaysUnderTheFieldItOverlaps) {
    QWidget window;
    window.resize(500, 500);
    QLineEdit* field = ui::addLineEdit(&window, "Text7", 2880, 5280, 2535, 285);
    ui::addCaption(&window, "View all of My Friends Link", field, {2880, 1935, 4920, 495});
    window.show();
    const QPoint inBoth = field->geometry().topLeft() + QPoint(4, 2);
    EXPECT_EQ(window.childAt(inBoth), field);
}

// Beside its field, a caption is centred on the field's height and wraps rather than being
// cut off.
TEST(Caption, BesideItsFieldCentresAndWraps) {
    QWidget window;
    QLineEdit* field = ui::addLineEdit(&window, "Combo2", 2400, 1560, 1815, 315);
    QLabel* shortCaption = ui::addCaption(&window, "Opacity", field, {120, 2220});
    EXPECT_EQ(shortCaption->x(), ui::px(120));
    EXPECT_EQ(shortCaption->width(), ui::px(2220));
    EXPECT_LE(std::abs(shortCaption->geometry().center().y() - field->geometry().center().y()), 1);

    // Wide enough for about two thirds of the caption: two lines.
    const QString text = "Background Image Position";
    const int twips = shortCaption->fontMetrics().horizontalAdvance(text) * 15 * 2 / 3;
    QLabel* longCaption = ui::addCaption(&window, text, field, {120, twips});
    EXPECT_TRUE(longCaption->wordWrap());
    EXPECT_GT(longCaption->heightForWidth(longCaption->width()),
              longCaption->fontMetrics().height());
    EXPECT_GE(longCaption->height(), longCaption->heightForWidth(longCaption->width()));
}
