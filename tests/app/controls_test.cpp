#include "app/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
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
