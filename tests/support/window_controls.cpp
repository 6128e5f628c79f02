/*
 * Drives a window's controls with real mouse and key events through QTest, and each helper first
 * fails the test when its control is missing.
 */
#include "window_controls.h"

#include <QAbstractItemView>
#include <QTest>

#include "ui/code_box.h"

namespace quillbrook::testing {

QString codeText(QWidget* window, const char* name) {
    auto* box = control<ui::CodeBox>(window, name);
    // A missing box yields a placeholder text, so a failed comparison shows which box was absent.
    return box != nullptr ? box->toPlainText() : QString("<no code box %1>").arg(name);
}

void typeInto(QWidget* field, const QString& text) {
    // A failing ASSERT only returns from this helper; the calling test goes on.
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, text);
}

void typeInto(QWidget* window, const char* name, const QString& text) {
    typeInto(control(window, name), text);
}

void retype(QLineEdit* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    // Typing no text would leave the selection in place, so an empty replacement deletes it with
    // Backspace instead.
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
}

void retype(QComboBox* combo, const QString& text) {
    ASSERT_NE(combo, nullptr);
    // Only an editable combo has a line edit; for any other combo the null check in retype fails
    // the test.
    retype(combo->lineEdit(), text);
}

void clearField(QWidget* window, const char* name) {
    QWidget* field = control(window, name);
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
}

void clickMark(QAbstractButton* box) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void clickMark(QWidget* window, const char* name) {
    clickMark(control<QAbstractButton>(window, name));
}

void clickButton(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickButton(QWidget* window, const char* name) {
    clickButton(control<QAbstractButton>(window, name));
}

void pickFromList(QComboBox* combo, const QString& entry) {
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(entry, Qt::MatchExactly);
    ASSERT_GE(index, 0) << "no entry " << entry.toStdString() << " in "
                        << combo->objectName().toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible()) << "the list did not open";
    const QModelIndex item = combo->model()->index(index, combo->modelColumn());
    // Scrolling first keeps the entry's rectangle inside the viewport, so the click lands on it.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // Picking an entry is expected to close the list, as it does for a user.
    EXPECT_FALSE(view->isVisible()) << "the list stayed open";
}

}  // namespace quillbrook::testing
