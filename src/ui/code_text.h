#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace quillbrook::ui {

// The text behind a code box, with no widget: its lines as wrapped by a table of character
// widths, the cursor and selection, the moves between characters and words, and undo. The
// text is kept exactly as given: "\r\n" stays "\r\n".
class CodeText {
  public:
    // The width of one character (one UTF-16 unit, or a surrogate pair).
    using Measure = std::function<qreal(QStringView character)>;

    struct Line {
        int start;
        int length;     // without its line break
        int breakSize;  // 0 when wrapped, else the length of "\n", "\r" or "\r\n"
    };
    enum class Edit { Other, Typing, Deleting };
    static constexpr int kTabSpaces = 4;

    explicit CodeText(Measure measure);

    const QString& text() const { return text_; }
    int size() const { return static_cast<int>(text_.size()); }
    // Replaces the text; the cursor goes to the start and the undo history is dropped.
    void setText(const QString& text);

    // Wraps lines at the last space that fits in this width (in the measure's units), or
    // anywhere in a run without one; spaces may hang past the edge.
    void setWidth(qreal width);
    // Measures every character again, e.g. after a font change, and rewraps.
    void remeasure();

    int lineCount() const { return static_cast<int>(lines_.size()); }
    const Line& line(int index) const { return lines_[index]; }
    int lineEnd(int index) const { return lines_[index].start + lines_[index].length; }
    QString lineText(int index) const {
        return text_.mid(lines_[index].start, lines_[index].length);
    }
    int lineOf(int position) const;

    int cursor() const { return cursor_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    int selectionStart() const { return std::min(cursor_, anchor_); }
    int selectionEnd() const { return std::max(cursor_, anchor_); }
    QString selectedText() const;
    // Both ends are clamped to the text.
    void setSelection(int anchor, int position);
    // Moves the cursor, taking the anchor along unless keepAnchor; the remembered column
    // survives only a move up or down (keepGoalX).
    void moveCursor(int position, bool keepAnchor, bool keepGoalX = false);
    // The column kept while moving up and down, negative when none.
    qreal goalX() const { return goalX_; }
    void setGoalX(qreal x) { goalX_ = x; }

    // Cursor moves: a line break ("\r\n" included) and a surrogate pair are one step.
    int nextPosition(int position) const;
    int previousPosition(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // Where End takes the cursor on a shown line: before the space a wrapped line broke at.
    int shownLineEnd(int line) const;
    // The run of word characters, punctuation or spaces at position (double click).
    std::pair<int, int> wordAround(int position) const;
    // The line around position up to its line breaks (triple click).
    std::pair<int, int> lineAround(int position) const;

    // Replaces a range and puts the cursor after the new text. Typing or deleting on from the
    // last edit of the same kind undoes as one step.
    void replaceRange(int from, int to, const QString& text, Edit kind);
    void replaceSelection(const QString& text, Edit kind) {
        replaceRange(selectionStart(), selectionEnd(), text, kind);
    }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Each returns false when there was nothing to take back or do again.
    bool undo() { return takeStep(undo_, redo_, true); }
    bool redo() { return takeStep(redo_, undo_, false); }

  private:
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
    bool takeStep(std::vector<Step>& from, std::vector<Step>& to, bool undoing);

    Measure measure_;
    QString text_;
    std::vector<Line> lines_;
    qreal width_ = 1;
    int cursor_ = 0;
    int anchor_ = 0;
    qreal goalX_ = -1;

    std::vector<Step> undo_;
    std::vector<Step> redo_;
    Edit lastEdit_ = Edit::Other;

    std::array<qreal, 128> asciiAdvance_{};
    bool asciiMeasured_ = false;
    QHash<char32_t, qreal> otherAdvance_;
};

}  // namespace quillbrook::ui
