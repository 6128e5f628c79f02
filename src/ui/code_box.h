#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QHash>
#include <QPlainTextEdit>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

class QAccessibleEvent;
class QTextLayout;

namespace quillbrook::ui {

// Gives a plain text box a document whose layout lays a replaced line out once instead of
// twice.
void speedUpLongLines(QPlainTextEdit* box);

// An editable box for generated code. The code is often one line of 30-50 KB replaced on every
// keystroke, and QPlainTextEdit lays a paragraph out whole on each change (milliseconds for such
// a line). This box wraps lines with a table of character widths, which takes microseconds, and
// lays out only the lines it shows. Its text is kept exactly as given: "\r\n" stays "\r\n".
class CodeBox : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit CodeBox(QWidget* parent = nullptr);

    QString toPlainText() const { return text_; }
    void setPlainText(const QString& text);
    void clear() { setPlainText({}); }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    int cursorPosition() const { return cursor_; }
    int anchorPosition() const { return anchor_; }
    // Selects from anchor to position (equal for no selection); both are clamped to the text.
    void setSelection(int anchor, int position);
    QString selectedText() const;
    bool hasSelection() const { return cursor_ != anchor_; }

    // Lines as shown, after wrapping, and the first one in view.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    QString lineText(int line) const;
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
    struct Line {
        int start;
        int length;     // without its line break
        int breakSize;  // 0 when wrapped, else the length of "\n", "\r" or "\r\n"
    };
    enum class Edit { Other, Typing, Deleting };
    // One undoable edit: the text on its other side (before it on the undo stack, after it on
    // the redo stack) and where the cursor was on each side.
    struct Step {
        QString otherText;
        int cursorBefore;
        int anchorBefore;
        int cursorAfter;
    };

    int unitsAt(int position) const;  // 2 for a surrogate pair, else 1
    qreal advance(int position, int size);
    void relayout();
    void updateScrollRange();
    int lineOf(int position) const;
    int lineEnd(int line) const { return lines_[line].start + lines_[line].length; }
    int visibleLines() const;
    void layOutLine(QTextLayout& layout, int line) const;
    qreal xOf(int position) const;
    int positionAt(int line, qreal x) const;

    int nextPosition(int position) const;
    int previousPosition(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The run of word characters, punctuation or spaces at position (double click).
    std::pair<int, int> wordAround(int position) const;
    bool moveFor(QKeyEvent* event);
    bool editFor(QKeyEvent* event);
    void moveCursor(int position, bool keepAnchor, bool keepGoalX = false);
    void ensureCursorVisible() { ensureVisible(cursor_); }
    void tellAssistiveTools(QAccessibleEvent&& event);
    void takeStep(std::vector<Step>& from, std::vector<Step>& to, bool undoing);
    void replaceSelection(const QString& text, Edit kind);
    void replaceRange(int from, int to, const QString& text, Edit kind);
    void restartBlink();
    void publishSelection() const;

    QString text_;
    std::vector<Line> lines_;
    int cursor_ = 0;
    int anchor_ = 0;
    qreal goalX_ = -1;  // kept while moving up and down
    bool readOnly_ = false;
    bool cursorShown_ = false;
    bool selectingWords_ = false;
    std::optional<QPoint> dragFrom_;  // a press on the selection that may start a drag
    // Where and when the last double click was: a press there soon after selects the line.
    std::optional<std::pair<QPoint, quint64>> doubleClick_;
    int wordAnchorStart_ = 0;
    int wordAnchorEnd_ = 0;
    QBasicTimer blink_;

    std::vector<Step> undo_;
    std::vector<Step> redo_;
    Edit lastEdit_ = Edit::Other;

    std::array<qreal, 128> asciiAdvance_{};
    bool asciiMeasured_ = false;
    QHash<char32_t, qreal> otherAdvance_;
    int layoutWidth_ = -1;
};

// Makes a code box named name at the given twips rectangle.
CodeBox* addCodeBox(QWidget* parent, const char* name, int left, int top, int width, int height);

}  // namespace quillbrook::ui
