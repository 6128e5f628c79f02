/*
 * Exposes a CodeBox to Qt accessibility as an editable multi-line text object. accessibleCodeBox
 * builds a CodeBoxAccessible only for CodeBox objects. Every query reads the box live, and every
 * selection or cursor request goes through CodeBox::setSelection, so no state is kept here.
 */
#include "ui/code_box_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "ui/code_box.h"

namespace quillbrook::ui {
namespace {

class CodeBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit CodeBoxAccessible(CodeBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Tools ask for the text interface by type; without this cast they would see a plain
        // widget with no text or caret.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        return which == QAccessible::Value ? box()->toPlainText() : QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        // Only one selection exists, so any other index reports 0..0; min and max order the range
        // because the anchor may lie after the cursor.
        const bool any = index == 0 && box()->hasSelection();
        *start = any ? std::min(box()->cursorPosition(), box()->anchorPosition()) : 0;
        *end = any ? std::max(box()->cursorPosition(), box()->anchorPosition()) : 0;
    }
    int selectionCount() const override { return box()->hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { box()->setSelection(start, end); }
    void removeSelection(int) override {
        // Collapses onto the cursor, not the anchor, so the caret stays put.
        box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
    }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setSelection(position, position); }
    QString text(int start, int end) const override {
        return box()->toPlainText().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->toPlainText().size()); }
    QRect characterRect(int offset) const override {
        const QString text = box()->toPlainText();
        // positionToPoint answers in viewport coordinates, but tools expect screen ones.
        const QPoint at = box()->viewport()->mapToGlobal(box()->positionToPoint(offset));
        const int width =
            offset < text.size() ? box()->fontMetrics().horizontalAdvance(text[offset]) : 1;
        return {at, QSize(width, box()->lineHeight())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->positionAt(box()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->ensureVisible(start); }
    // No attributes are reported, so the whole text is one run.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    CodeBox* box() const { return static_cast<CodeBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleCodeBox(const QString&, QObject* object) {
    auto* box = qobject_cast<CodeBox*>(object);
    return box != nullptr ? new CodeBoxAccessible(box) : nullptr;
}

}  // namespace quillbrook::ui
