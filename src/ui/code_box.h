#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <optional>
#include <utility>

#include "ui/code_text.h"

class QAccessibleEvent;
class QTextLayout;

namespace quillbrook::ui {

// An editable box for generated code. The code is often one line of 30-50 KB replaced on every
// keystroke, and QPlainTextEdit lays a paragraph out whole on each change (milliseconds for such
// a line). This box wraps lines with a table of character widths, which takes microseconds, and
// lays out only the lines it shows; its text, wrapping, moves and undo are a CodeText.
class CodeBox : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit CodeBox(QWidget* parent = nullptr);

    QString toPlainText() const { return text_.text(); }
    void setPlainText(const QString& text);
    void clear() { setPlainText({}); }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    int cursorPosition() const { return text_.cursor(); }
    int anchorPosition() const { return text_.anchor(); }
    // Selects from anchor to position (equal for no selection); both are clamped to the text.
    void setSelection(int anchor, int position);
    QString selectedText() const { return text_.selectedText(); }
    bool hasSelection() const { return text_.hasSelection(); }

    // Lines as shown, after wrapping, and the first one in view.
    int lineCount() const { return text_.lineCount(); }
    QString lineText(int line) const { return text_.lineText(line); }
    int firstVisibleLine() const;
    // Where a text position is drawn, in viewport coordinates (its line's top left, left edge).
    QPoint positionToPoint(int position) const;
    // The text position nearest a point in viewport coordinates.
    int positionAt(const QPoint& point) const;
    // Scrolls so that the line holding position is in view.
    void ensureVisible(int position);
    int lineHeight() const;

  public slots:
    void selectAll();
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();

  signals:
    void textChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    using Edit = CodeText::Edit;

    void relayout();
    void updateScrollRange();
    int visibleLines() const;
    void layOutLine(QTextLayout& layout, int line) const;
    qreal xOf(int position) const;
    int positionAt(int line, qreal x) const;

    bool moveFor(QKeyEvent* event);
    bool editFor(QKeyEvent* event);
    void moveCursor(int position, bool keepAnchor, bool keepGoalX = false);
    // Tells assistive tools where the cursor and selection went, then shows the cursor.
    void cursorMoved();
    // Scrolls the cursor into view and shows it at once, blinking from there.
    void showCursor();
    void tellAssistiveTools(QAccessibleEvent&& event);
    // Undoes or redoes a step of the text (step is CodeText::undo or CodeText::redo).
    void takeStep(bool (CodeText::*step)());
    void replaceSelection(const QString& text, Edit kind);
    void replaceRange(int from, int to, const QString& text, Edit kind);
    void restartBlink();
    void publishSelection() const;

    CodeText text_;
    bool readOnly_ = false;
    bool cursorShown_ = false;
    bool selectingWords_ = false;
    std::optional<QPoint> dragFrom_;  // a press on the selection that may start a drag
    // Where and when the last double click was: a press there soon after selects the line.
    std::optional<std::pair<QPoint, quint64>> doubleClick_;
    int wordAnchorStart_ = 0;
    int wordAnchorEnd_ = 0;
    QBasicTimer blink_;
};

// Makes a code box named name at the given twips rectangle.
CodeBox* addCodeBox(QWidget* parent, const char* name, int left, int top, int width, int height);

}  // namespace quillbrook::ui
