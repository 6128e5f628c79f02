/*
 * Holds the code's text, cursor, anchor and undo history, and splits the text into shown lines
 * that wrap at a width using advances from the Measure callback. Every change to text, width or
 * measurements calls relayout, which rebuilds lines_ in one pass; lineOf then finds a position's
 * line by binary search over line starts. ASCII advances are measured once into a table and others
 * are cached per code point until remeasure drops both. Edits save whole-text snapshots, merging a
 * run of same-kind edits into one step.
 */
#include "ui/code_text.h"

namespace quillbrook::ui {
namespace {

// Past this many steps the oldest is dropped.
constexpr std::size_t kUndoLimit = 100;

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// Spaces, word characters and punctuation: a word move or a double click stops where the kind
// changes, so "<font color=Red>" is taken in pieces.
int kindOf(QChar c) {
    // Kinds are 0 for spaces, 1 for letters, digits and underscore, 2 for the rest; in "<font" the
    // "<" is 2 and "font" is 1.
    if (c.isSpace()) return 0;
    if (c.isLetterOrNumber() || c == u'_') return 1;
    return 2;
}

}  // namespace

// relayout always adds a final line, so lines_ is never empty, which lineOf relies on.
CodeText::CodeText(Measure measure) : measure_(std::move(measure)) { relayout(); }

void CodeText::setText(const QString& text) {
    text_ = text;
    // A new text starts a fresh history, with the cursor at 0.
    cursor_ = anchor_ = 0;
    goalX_ = -1;
    undo_.clear();
    redo_.clear();
    lastEdit_ = Edit::Other;
    relayout();
}

void CodeText::setWidth(qreal width) {
    // Skips the full relayout when a resize keeps the same width.
    if (width == width_) return;
    width_ = width;
    relayout();
}

void CodeText::remeasure() {
    asciiMeasured_ = false;
    otherAdvance_.clear();
    relayout();
}

QString CodeText::selectedText() const {
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void CodeText::setSelection(int anchor, int position) {
    anchor_ = std::clamp(anchor, 0, size());
    cursor_ = std::clamp(position, 0, size());
    goalX_ = -1;
    lastEdit_ = Edit::Other;
}

void CodeText::moveCursor(int position, bool keepAnchor, bool keepGoalX) {
    cursor_ = position;
    if (!keepAnchor) anchor_ = position;
    if (!keepGoalX) goalX_ = -1;
    lastEdit_ = Edit::Other;
}

// --- Wrapping ------------------------------------------------------------------------------

qreal CodeText::advance(int position, int size) {
    if (!asciiMeasured_) {
        // The table is filled lazily on the first advance asked for.
        for (char16_t c = 0; c < 128; ++c) asciiAdvance_[c] = measure_(QStringView(&c, 1));
        // A tab reaches at most one tab stop further; counting it whole never overfills a line.
        asciiAdvance_['\t'] = kTabSpaces * measure_(u" ");
        asciiMeasured_ = true;
    }
    const char16_t unit = text_[position].unicode();
    // Surrogate pairs are looked up by their full code point, not their first unit.
    if (size == 1 && unit < 128) return asciiAdvance_[unit];
    const char32_t code = size == 2 ? QChar::surrogateToUcs4(unit, text_[position + 1]) : unit;
    auto known = otherAdvance_.constFind(code);
    if (known == otherAdvance_.constEnd()) {
        known = otherAdvance_.insert(code, measure_(QStringView(text_).mid(position, size)));
    }
    return *known;
}

int CodeText::unitsAt(int position) const {
    const bool pair = text_[position].isHighSurrogate() && position + 1 < text_.size() &&
                      text_[position + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

void CodeText::relayout() {
    const int size = this->size();
    lines_.clear();
    int start = 0;
    int lastBreak = -1;  // just after the last space on this line
    qreal x = 0;
    int i = 0;
    while (i < size) {
        const QChar c = text_[i];
        if (isLineBreak(c)) {
            // "\r\n" is one break of two units, so no line ends between them.
            const int breakSize = c == u'\r' && i + 1 < size && text_[i + 1] == u'\n' ? 2 : 1;
            lines_.push_back({start, i - start, breakSize});
            i += breakSize;
            start = i;
            lastBreak = -1;
            x = 0;
            continue;
        }
        const int step =
            c.isHighSurrogate() && i + 1 < size && text_[i + 1].isLowSurrogate() ? 2 : 1;
        const qreal w = advance(i, step);
        // A space never wraps, so trailing spaces may hang past the width; i > start keeps at
        // least one character per line, so one wider than the width can't loop forever.
        if (c != u' ' && x + w > width_ && i > start) {
            // Breaks after the line's last space, else mid-word at i. With width 10, each
            // character 1 wide and "abcd efghijk", at 'j' (i=10, x=10) lastBreak is 5, so "abcd "
            // becomes a line and x restarts at 5 for "efghi".
            const int end = lastBreak > start ? lastBreak : i;
            lines_.push_back({start, end - start, 0});
            start = end;
            lastBreak = -1;
            x = 0;
            // Characters already passed after the break move to the new line, so their widths are
            // summed again; i is not advanced.
            for (int j = end; j < i; j += unitsAt(j)) x += advance(j, unitsAt(j));
            continue;
        }
        x += w;
        i += step;
        if (c == u' ') lastBreak = i;
    }
    // The last line is always added, possibly empty: an empty text has one line, and a text ending
    // in a break ends with an empty line.
    lines_.push_back({start, size - start, 0});
}

int CodeText::lineOf(int position) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](int p, const Line& line) { return p < line.start; });
    return static_cast<int>(after - lines_.begin()) - 1;
}

// --- Moves ---------------------------------------------------------------------------------

int CodeText::nextPosition(int position) const {
    if (position >= size()) return size();
    const int line = lineOf(position);
    // At a line's end a whole break is passed in one step, so the cursor never sits inside "\r\n".
    if (position == lineEnd(line) && lines_[line].breakSize > 0) {
        return position + lines_[line].breakSize;
    }
    return position + unitsAt(position);
}

int CodeText::previousPosition(int position) const {
    if (position <= 0) return 0;
    const int line = lineOf(position);
    if (position == lines_[line].start && line > 0 && lines_[line - 1].breakSize > 0) {
        return lineEnd(line - 1);
    }
    const bool pair = text_[position - 1].isLowSurrogate() && position >= 2 &&
                      text_[position - 2].isHighSurrogate();
    return position - (pair ? 2 : 1);
}

int CodeText::nextWord(int position) const {
    const int size = this->size();
    if (position < size) {
        const int kind = kindOf(text_[position]);
        // From a space only spaces are skipped; from a word or punctuation, that run and then the
        // spaces after it.
        if (kind != 0) {
            while (position < size && kindOf(text_[position]) == kind) ++position;
        }
    }
    while (position < size && text_[position].isSpace()) ++position;
    return position;
}

int CodeText::previousWord(int position) const {
    while (position > 0 && text_[position - 1].isSpace()) --position;
    if (position > 0) {
        const int kind = kindOf(text_[position - 1]);
        while (position > 0 && kindOf(text_[position - 1]) == kind) --position;
    }
    return position;
}

int CodeText::shownLineEnd(int line) const {
    const int end = lineEnd(line);
    // A wrapped line's end is the next line's start; stop before the space it broke at.
    if (lines_[line].breakSize == 0 && line + 1 < lineCount() && end > lines_[line].start &&
        text_[end - 1] == u' ') {
        return end - 1;
    }
    return end;
}

std::pair<int, int> CodeText::wordAround(int position) const {
    const int size = this->size();
    if (size == 0) return {0, 0};
    // A position at the text's end takes the word before it.
    const int at = std::min(position, size - 1);
    const int kind = kindOf(text_[at]);
    int start = at;
    int end = at;
    while (start > 0 && !isLineBreak(text_[start - 1]) && kindOf(text_[start - 1]) == kind) --start;
    while (end < size && !isLineBreak(text_[end]) && kindOf(text_[end]) == kind) ++end;
    return {start, end};
}

std::pair<int, int> CodeText::lineAround(int position) const {
    // Scans for breaks in the text, not wrapped lines, so a long wrapped line is taken whole.
    int start = position;
    int end = position;
    while (start > 0 && !isLineBreak(text_[start - 1])) --start;
    while (end < size() && !isLineBreak(text_[end])) ++end;
    return {start, end};
}

// --- Editing -------------------------------------------------------------------------------

void CodeText::replaceRange(int from, int to, const QString& text, Edit kind) {
    // A same-kind edit other than Other extends the last step, so the run undoes as one step.
    const bool continues = kind != Edit::Other && kind == lastEdit_ && !undo_.empty();
    if (!continues) {
        // The step saves the whole text and selection before the edit; cursorAfter is set below.
        undo_.push_back({text_, cursor_, anchor_, 0});
        if (undo_.size() > kUndoLimit) undo_.erase(undo_.begin());
    }
    // A new edit makes the redo steps meaningless.
    redo_.clear();
    text_.replace(from, to - from, text);
    cursor_ = anchor_ = from + static_cast<int>(text.size());
    // Updated on merged edits too, so a redo lands after the last of the run.
    undo_.back().cursorAfter = cursor_;
    goalX_ = -1;
    relayout();
    lastEdit_ = kind;
}

// Swaps the text with the step's other side and moves the step to the other stack; the cursor
// goes where it was before the edit (undo) or after it (redo).
bool CodeText::takeStep(std::vector<Step>& from, std::vector<Step>& to, bool undoing) {
    if (from.empty()) return false;
    Step step = std::move(from.back());
    from.pop_back();
    // The swap leaves the current text in the step, so the same step serves the opposite
    // direction.
    std::swap(text_, step.otherText);
    relayout();
    if (undoing) {
        // setSelection also resets lastEdit_, so an edit after an undo or redo starts its own
        // step.
        setSelection(step.anchorBefore, step.cursorBefore);
    } else {
        setSelection(step.cursorAfter, step.cursorAfter);
    }
    to.push_back(std::move(step));
    return true;
}

}  // namespace quillbrook::ui
