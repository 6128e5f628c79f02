#include "ui/code_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/controls.h"

namespace quillbrook::ui {
namespace {

// When one block changes, the stock layout asks for the block's old rectangle, which lays the
// already changed block out in full, and then lays it out again. The old rectangle only
// decides between repainting the block and repainting everything, so an empty one (repaint
// everything) is as good and saves the first layout.
class SingleLayoutDocumentLayout : public QPlainTextDocumentLayout {
  public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        if (changing_ && block.layout() != nullptr && block.layout()->lineCount() == 0) return {};
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

  protected:
    void documentChanged(int from, int removed, int added) override {
        changing_ = true;
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        changing_ = false;
    }

  private:
    bool changing_ = false;
};

constexpr int kMargin = 4;  // as a plain text box's document margin
constexpr std::size_t kUndoLimit = 100;
constexpr int kTabSpaces = 4;

// A key that types its text: printable, and not a command chord.
bool isTyping(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// Spaces, word characters and punctuation: a word move or a double click stops where the kind
// changes, so "<font color=Red>" is taken in pieces.
int kindOf(QChar c) {
    if (c.isSpace()) return 0;
    if (c.isLetterOrNumber() || c == u'_') return 1;
    return 2;
}

// What screen readers and other assistive tools see of a code box: its text, selection and
// cursor, as they see those of a plain text box.
class CodeBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit CodeBoxAccessible(CodeBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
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
        const bool any = index == 0 && box()->hasSelection();
        *start = any ? std::min(box()->cursorPosition(), box()->anchorPosition()) : 0;
        *end = any ? std::max(box()->cursorPosition(), box()->anchorPosition()) : 0;
    }
    int selectionCount() const override { return box()->hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { box()->setSelection(start, end); }
    void removeSelection(int) override {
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
        const QPoint at = box()->viewport()->mapToGlobal(box()->positionToPoint(offset));
        const int width =
            offset < text.size() ? box()->fontMetrics().horizontalAdvance(text[offset]) : 1;
        return {at, QSize(width, box()->lineHeight())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->positionAt(box()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->ensureVisible(start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    CodeBox* box() const { return static_cast<CodeBox*>(widget()); }
};

QAccessibleInterface* accessibleCodeBox(const QString&, QObject* object) {
    auto* box = qobject_cast<CodeBox*>(object);
    return box != nullptr ? new CodeBoxAccessible(box) : nullptr;
}

}  // namespace

void speedUpLongLines(QPlainTextEdit* box) {
    auto* document = new QTextDocument(box);
    document->setDocumentLayout(new SingleLayoutDocumentLayout(document));
    document->setDefaultFont(box->document()->defaultFont());
    box->setDocument(document);
}

CodeBox::CodeBox(QWidget* parent) : QAbstractScrollArea(parent) {
    static const bool accessible = (QAccessible::installFactory(accessibleCodeBox), true);
    Q_UNUSED(accessible);
    // Additive advances: without shaping and kerning a line is as wide as its characters.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    relayout();
}

void CodeBox::setPlainText(const QString& text) {
    const QString old = std::exchange(text_, text);
    cursor_ = anchor_ = 0;
    goalX_ = -1;
    undo_.clear();
    redo_.clear();
    lastEdit_ = Edit::Other;
    relayout();
    viewport()->update();
    if (QAccessible::isActive()) {
        tellAssistiveTools(QAccessibleTextUpdateEvent(this, 0, old, text_));
    }
    emit textChanged();
}

void CodeBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    viewport()->setAcceptDrops(!readOnly);
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    restartBlink();
    viewport()->update();
}

void CodeBox::setSelection(int anchor, int position) {
    const int size = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor, 0, size);
    cursor_ = std::clamp(position, 0, size);
    goalX_ = -1;
    lastEdit_ = Edit::Other;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
}

QString CodeBox::selectedText() const {
    const int from = std::min(cursor_, anchor_);
    return text_.mid(from, std::max(cursor_, anchor_) - from);
}

QString CodeBox::lineText(int line) const {
    return text_.mid(lines_[line].start, lines_[line].length);
}

int CodeBox::firstVisibleLine() const { return verticalScrollBar()->value(); }

QPoint CodeBox::positionToPoint(int position) const {
    const int line = lineOf(position);
    return {kMargin + static_cast<int>(std::lround(xOf(position))),
            kMargin + (line - firstVisibleLine()) * lineHeight()};
}

void CodeBox::selectAll() { setSelection(0, static_cast<int>(text_.size())); }

void CodeBox::copy() const {
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void CodeBox::cut() {
    if (readOnly_ || !hasSelection()) return;
    copy();
    replaceSelection({}, Edit::Other);
}

void CodeBox::paste() {
    if (readOnly_) return;
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) replaceSelection(text, Edit::Other);
}

void CodeBox::undo() { takeStep(undo_, redo_, true); }

void CodeBox::redo() { takeStep(redo_, undo_, false); }

// Swaps the text with the step's other side and moves the step to the other stack; the cursor
// goes where it was before the edit (undo) or after it (redo).
void CodeBox::takeStep(std::vector<Step>& from, std::vector<Step>& to, bool undoing) {
    if (readOnly_ || from.empty()) return;
    Step step = std::move(from.back());
    from.pop_back();
    std::swap(text_, step.otherText);
    relayout();
    if (undoing) {
        setSelection(step.anchorBefore, step.cursorBefore);
    } else {
        setSelection(step.cursorAfter, step.cursorAfter);
    }
    to.push_back(std::move(step));
    emit textChanged();
}

// --- Layout -------------------------------------------------------------------------------

qreal CodeBox::advance(int position, int size) {
    if (!asciiMeasured_) {
        const QFontMetricsF metrics(font());
        for (int c = 0; c < 128; ++c) asciiAdvance_[c] = metrics.horizontalAdvance(QChar(c));
        // A tab reaches at most one tab stop further; counting it whole never overfills a line.
        asciiAdvance_['\t'] = kTabSpaces * metrics.horizontalAdvance(QChar(u' '));
        asciiMeasured_ = true;
    }
    const char16_t unit = text_[position].unicode();
    if (size == 1 && unit < 128) return asciiAdvance_[unit];
    const char32_t code = size == 2 ? QChar::surrogateToUcs4(unit, text_[position + 1]) : unit;
    auto known = otherAdvance_.constFind(code);
    if (known == otherAdvance_.constEnd()) {
        const QString character = text_.mid(position, size);
        known = otherAdvance_.insert(code, QFontMetricsF(font()).horizontalAdvance(character));
    }
    return *known;
}

int CodeBox::unitsAt(int position) const {
    const bool pair = text_[position].isHighSurrogate() && position + 1 < text_.size() &&
                      text_[position + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

// Wraps at the last space that fits, or anywhere in a run without one, as the word-wrapped
// boxes do; spaces may hang past the edge.
void CodeBox::relayout() {
    layoutWidth_ = viewport()->width();
    const qreal width = std::max(1, layoutWidth_ - 2 * kMargin - 1);
    const int size = static_cast<int>(text_.size());
    lines_.clear();
    int start = 0;
    int lastBreak = -1;  // just after the last space on this line
    qreal x = 0;
    int i = 0;
    while (i < size) {
        const QChar c = text_[i];
        if (isLineBreak(c)) {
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
        if (c != u' ' && x + w > width && i > start) {
            const int end = lastBreak > start ? lastBreak : i;
            lines_.push_back({start, end - start, 0});
            start = end;
            lastBreak = -1;
            x = 0;
            for (int j = end; j < i; j += unitsAt(j)) x += advance(j, unitsAt(j));
            continue;
        }
        x += w;
        i += step;
        if (c == u' ') lastBreak = i;
    }
    lines_.push_back({start, size - start, 0});
    updateScrollRange();
}

void CodeBox::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    const int visible = visibleLines();
    bar->setRange(0, std::max(0, lineCount() - visible));
    bar->setPageStep(visible);
    bar->setSingleStep(1);
}

int CodeBox::lineOf(int position) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](int p, const Line& line) { return p < line.start; });
    return static_cast<int>(after - lines_.begin()) - 1;
}

int CodeBox::lineHeight() const { return std::max(1, fontMetrics().height()); }

int CodeBox::visibleLines() const {
    return std::max(1, (viewport()->height() - kMargin) / lineHeight());
}

void CodeBox::layOutLine(QTextLayout& layout, int line) const {
    layout.clearLayout();
    layout.setText(lineText(line));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(kTabSpaces * fontMetrics().horizontalAdvance(QChar(u' ')));
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setPosition({0, 0});
    layout.endLayout();
}

qreal CodeBox::xOf(int position) const {
    const int line = lineOf(position);
    QTextLayout layout;
    layOutLine(layout, line);
    return layout.lineAt(0).cursorToX(std::min(position, lineEnd(line)) - lines_[line].start);
}

int CodeBox::positionAt(int line, qreal x) const {
    QTextLayout layout;
    layOutLine(layout, line);
    return lines_[line].start + layout.lineAt(0).xToCursor(x);
}

int CodeBox::positionAt(const QPoint& point) const {
    const int row = point.y() < kMargin ? -1 : (point.y() - kMargin) / lineHeight();
    const int line = std::clamp(firstVisibleLine() + row, 0, lineCount() - 1);
    return positionAt(line, point.x() - kMargin);
}

// --- Painting ------------------------------------------------------------------------------

void CodeBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int from = std::min(cursor_, anchor_);
    const int to = std::max(cursor_, anchor_);
    const int height = lineHeight();
    const int cursorLine = cursorShown_ ? lineOf(cursor_) : -1;
    QTextLayout layout;
    int y = kMargin;
    for (int line = firstVisibleLine(); line < lineCount() && y < viewport()->height();
         ++line, y += height) {
        layOutLine(layout, line);
        const Line& l = lines_[line];
        QList<QTextLayout::FormatRange> selection;
        if (from < lineEnd(line) && to > l.start) {
            QTextLayout::FormatRange range;
            range.start = std::max(from, l.start) - l.start;
            range.length = std::min(to, lineEnd(line)) - l.start - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
        const QPointF origin(kMargin, y);
        if (l.breakSize > 0 && from <= lineEnd(line) && to > lineEnd(line)) {
            // A selected line break shows as a space's width of highlight.
            const qreal end = layout.lineAt(0).naturalTextWidth();
            painter.fillRect(
                QRectF(origin.x() + end, y, fontMetrics().horizontalAdvance(u' '), height),
                palette().brush(QPalette::Highlight));
        }
        layout.draw(&painter, origin, selection);
        if (line == cursorLine) layout.drawCursor(&painter, origin, cursor_ - l.start, 1);
    }
}

void CodeBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (viewport()->width() != layoutWidth_) {
        relayout();
    } else {
        updateScrollRange();
    }
}

void CodeBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        asciiMeasured_ = false;
        otherAdvance_.clear();
        relayout();
    }
    QAbstractScrollArea::changeEvent(event);
}

void CodeBox::scrollContentsBy(int, int) { viewport()->update(); }

// --- Keyboard -------------------------------------------------------------------------------

int CodeBox::nextPosition(int position) const {
    const int size = static_cast<int>(text_.size());
    if (position >= size) return size;
    const int line = lineOf(position);
    if (position == lineEnd(line) && lines_[line].breakSize > 0) {
        return position + lines_[line].breakSize;
    }
    return position + unitsAt(position);
}

int CodeBox::previousPosition(int position) const {
    if (position <= 0) return 0;
    const int line = lineOf(position);
    if (position == lines_[line].start && line > 0 && lines_[line - 1].breakSize > 0) {
        return lineEnd(line - 1);
    }
    const bool pair = text_[position - 1].isLowSurrogate() && position >= 2 &&
                      text_[position - 2].isHighSurrogate();
    return position - (pair ? 2 : 1);
}

int CodeBox::nextWord(int position) const {
    const int size = static_cast<int>(text_.size());
    if (position < size) {
        const int kind = kindOf(text_[position]);
        if (kind != 0) {
            while (position < size && kindOf(text_[position]) == kind) ++position;
        }
    }
    while (position < size && text_[position].isSpace()) ++position;
    return position;
}

int CodeBox::previousWord(int position) const {
    while (position > 0 && text_[position - 1].isSpace()) --position;
    if (position > 0) {
        const int kind = kindOf(text_[position - 1]);
        while (position > 0 && kindOf(text_[position - 1]) == kind) --position;
    }
    return position;
}

std::pair<int, int> CodeBox::wordAround(int position) const {
    const int size = static_cast<int>(text_.size());
    if (size == 0) return {0, 0};
    const int at = std::min(position, size - 1);
    const int kind = kindOf(text_[at]);
    int start = at;
    int end = at;
    while (start > 0 && !isLineBreak(text_[start - 1]) && kindOf(text_[start - 1]) == kind) --start;
    while (end < size && !isLineBreak(text_[end]) && kindOf(text_[end]) == kind) ++end;
    return {start, end};
}

bool CodeBox::moveFor(QKeyEvent* event) {
    enum class To {
        NextChar,
        PreviousChar,
        NextWord,
        PreviousWord,
        NextLine,
        PreviousLine,
        LineStart,
        LineEnd,
        Start,
        End,
        NextPage,
        PreviousPage
    };
    struct Move {
        QKeySequence::StandardKey key;
        To to;
        bool select;
    };
    static constexpr Move kMoves[] = {
        {QKeySequence::MoveToNextChar, To::NextChar, false},
        {QKeySequence::MoveToPreviousChar, To::PreviousChar, false},
        {QKeySequence::MoveToNextWord, To::NextWord, false},
        {QKeySequence::MoveToPreviousWord, To::PreviousWord, false},
        {QKeySequence::MoveToNextLine, To::NextLine, false},
        {QKeySequence::MoveToPreviousLine, To::PreviousLine, false},
        {QKeySequence::MoveToStartOfLine, To::LineStart, false},
        {QKeySequence::MoveToEndOfLine, To::LineEnd, false},
        {QKeySequence::MoveToStartOfDocument, To::Start, false},
        {QKeySequence::MoveToEndOfDocument, To::End, false},
        {QKeySequence::MoveToNextPage, To::NextPage, false},
        {QKeySequence::MoveToPreviousPage, To::PreviousPage, false},
        {QKeySequence::SelectNextChar, To::NextChar, true},
        {QKeySequence::SelectPreviousChar, To::PreviousChar, true},
        {QKeySequence::SelectNextWord, To::NextWord, true},
        {QKeySequence::SelectPreviousWord, To::PreviousWord, true},
        {QKeySequence::SelectNextLine, To::NextLine, true},
        {QKeySequence::SelectPreviousLine, To::PreviousLine, true},
        {QKeySequence::SelectStartOfLine, To::LineStart, true},
        {QKeySequence::SelectEndOfLine, To::LineEnd, true},
        {QKeySequence::SelectStartOfDocument, To::Start, true},
        {QKeySequence::SelectEndOfDocument, To::End, true},
        {QKeySequence::SelectNextPage, To::NextPage, true},
        {QKeySequence::SelectPreviousPage, To::PreviousPage, true},
    };
    const auto move = std::find_if(std::begin(kMoves), std::end(kMoves),
                                   [event](const Move& m) { return event->matches(m.key); });
    if (move == std::end(kMoves)) return false;

    const int line = lineOf(cursor_);
    const auto toLine = [this](int target) {
        if (goalX_ < 0) goalX_ = xOf(cursor_);
        if (target < 0) return 0;
        if (target >= lineCount()) return static_cast<int>(text_.size());
        return positionAt(target, goalX_);
    };
    int target = cursor_;
    switch (move->to) {
        case To::NextChar:
            target = hasSelection() && !move->select ? std::max(cursor_, anchor_)
                                                     : nextPosition(cursor_);
            break;
        case To::PreviousChar:
            target = hasSelection() && !move->select ? std::min(cursor_, anchor_)
                                                     : previousPosition(cursor_);
            break;
        case To::NextWord:
            target = nextWord(cursor_);
            break;
        case To::PreviousWord:
            target = previousWord(cursor_);
            break;
        case To::NextLine:
            target = toLine(line + 1);
            break;
        case To::PreviousLine:
            target = toLine(line - 1);
            break;
        case To::NextPage:
            target = toLine(std::min(line + visibleLines(), lineCount() - 1));
            break;
        case To::PreviousPage:
            target = toLine(std::max(line - visibleLines(), 0));
            break;
        case To::LineStart:
            target = lines_[line].start;
            break;
        case To::LineEnd: {
            target = lineEnd(line);
            // A wrapped line's end is the next line's start; stop before the space it broke at.
            if (lines_[line].breakSize == 0 && line + 1 < lineCount() &&
                target > lines_[line].start && text_[target - 1] == u' ') {
                --target;
            }
            break;
        }
        case To::Start:
            target = 0;
            break;
        case To::End:
            target = static_cast<int>(text_.size());
            break;
    }
    const bool vertical = move->to == To::NextLine || move->to == To::PreviousLine ||
                          move->to == To::NextPage || move->to == To::PreviousPage;
    moveCursor(target, move->select, vertical);
    return true;
}

bool CodeBox::editFor(QKeyEvent* event) {
    const bool plainBackspace =
        event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
    if (plainBackspace || event->matches(QKeySequence::DeleteStartOfWord)) {
        if (hasSelection()) {
            replaceSelection({}, Edit::Deleting);
        } else if (cursor_ > 0) {
            replaceRange(plainBackspace ? previousPosition(cursor_) : previousWord(cursor_),
                         cursor_, {}, Edit::Deleting);
        }
        return true;
    }
    const bool plainDelete = event->matches(QKeySequence::Delete);
    if (plainDelete || event->matches(QKeySequence::DeleteEndOfWord)) {
        if (hasSelection()) {
            replaceSelection({}, Edit::Deleting);
        } else if (cursor_ < text_.size()) {
            replaceRange(cursor_, plainDelete ? nextPosition(cursor_) : nextWord(cursor_), {},
                         Edit::Deleting);
        }
        return true;
    }
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator)) {
        replaceSelection(QStringLiteral("\n"), Edit::Other);
        return true;
    }
    if (isTyping(*event)) {
        replaceSelection(event->text(), Edit::Typing);
        return true;
    }
    return false;
}

bool CodeBox::event(QEvent* event) {
    // Keys this box takes are not shortcuts of the window around it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool standard =
            key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) ||
            (!readOnly_ && (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste) ||
                            key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)));
        const bool typing = !readOnly_ && isTyping(*key);
        if (standard || typing) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CodeBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (moveFor(event)) {
    } else if (readOnly_) {
        event->ignore();
        return;
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (!editFor(event)) {
        event->ignore();
        return;
    }
    event->accept();
}

void CodeBox::moveCursor(int position, bool keepAnchor, bool keepGoalX) {
    cursor_ = position;
    if (!keepAnchor) anchor_ = position;
    if (QAccessible::isActive()) {
        if (hasSelection()) {
            tellAssistiveTools(QAccessibleTextSelectionEvent(this, std::min(cursor_, anchor_),
                                                             std::max(cursor_, anchor_)));
        }
        tellAssistiveTools(QAccessibleTextCursorEvent(this, cursor_));
    }
    if (!keepGoalX) goalX_ = -1;
    lastEdit_ = Edit::Other;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
}

void CodeBox::ensureVisible(int position) {
    QScrollBar* bar = verticalScrollBar();
    const int line = lineOf(std::clamp(position, 0, static_cast<int>(text_.size())));
    if (line < bar->value()) {
        bar->setValue(line);
    } else if (line >= bar->value() + visibleLines()) {
        bar->setValue(line - visibleLines() + 1);
    }
}

void CodeBox::replaceSelection(const QString& text, Edit kind) {
    replaceRange(std::min(cursor_, anchor_), std::max(cursor_, anchor_), text, kind);
}

void CodeBox::replaceRange(int from, int to, const QString& text, Edit kind) {
    if (readOnly_) return;
    // Typing or deleting on from the last edit undoes as one step.
    const bool continues = kind != Edit::Other && kind == lastEdit_ && !undo_.empty();
    if (!continues) {
        undo_.push_back({text_, cursor_, anchor_, 0});
        if (undo_.size() > kUndoLimit) undo_.erase(undo_.begin());
    }
    redo_.clear();
    const QString removed = QAccessible::isActive() ? text_.mid(from, to - from) : QString();
    text_.replace(from, to - from, text);
    cursor_ = anchor_ = from + static_cast<int>(text.size());
    undo_.back().cursorAfter = cursor_;
    goalX_ = -1;
    relayout();
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    lastEdit_ = kind;
    if (QAccessible::isActive()) {
        tellAssistiveTools(QAccessibleTextUpdateEvent(this, from, removed, text));
    }
    emit textChanged();
}

void CodeBox::tellAssistiveTools(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

// --- Mouse, menu, focus and input methods -------------------------------------------------

void CodeBox::mousePressEvent(QMouseEvent* event) {
    const int position = positionAt(event->position().toPoint());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    dragFrom_.reset();
    const auto isTripleClick = [this](const QMouseEvent& press) {
        const auto last = std::exchange(doubleClick_, std::nullopt);
        return last &&
               press.timestamp() - last->second <
                   static_cast<quint64>(
                       QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
               (press.position().toPoint() - last->first).manhattanLength() <
                   QApplication::startDragDistance();
    };
    if (event->button() == Qt::LeftButton) {
        selectingWords_ = false;
        if (isTripleClick(*event)) {
            // The whole line up to its line breaks: for generated code, all of it.
            int start = position;
            int end = position;
            while (start > 0 && !isLineBreak(text_[start - 1])) --start;
            while (end < text_.size() && !isLineBreak(text_[end])) ++end;
            setSelection(start, end);
            publishSelection();
            return;
        }
        const bool inSelection = hasSelection() && position >= std::min(cursor_, anchor_) &&
                                 position < std::max(cursor_, anchor_);
        if (inSelection && !shift) {
            // Pressed on the selection: a drag hands the code out, a click only places the
            // cursor.
            dragFrom_ = event->position().toPoint();
            return;
        }
        moveCursor(position, shift);
    } else if (event->button() == Qt::MiddleButton && !readOnly_ &&
               QGuiApplication::clipboard()->supportsSelection()) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        moveCursor(position, false);
        if (!text.isEmpty()) replaceSelection(text, Edit::Other);
    }
}

void CodeBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    if (dragFrom_) {
        if ((point - *dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
            dragFrom_.reset();
            auto* drag = new QDrag(this);
            auto* data = new QMimeData;
            data->setText(selectedText());
            drag->setMimeData(data);
            drag->exec(Qt::CopyAction);
        }
        return;
    }
    // Dragging past an edge scrolls a line at a time.
    QScrollBar* bar = verticalScrollBar();
    if (point.y() < 0) bar->setValue(bar->value() - 1);
    if (point.y() > viewport()->height()) bar->setValue(bar->value() + 1);
    const int position = positionAt(point);
    if (!selectingWords_) {
        moveCursor(position, true);
        return;
    }
    const auto [start, end] = wordAround(position);
    if (position < wordAnchorStart_) {
        anchor_ = wordAnchorEnd_;
        moveCursor(start, true);
    } else {
        anchor_ = wordAnchorStart_;
        moveCursor(std::max(wordAnchorEnd_, end), true);
    }
}

void CodeBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (dragFrom_) {
        dragFrom_.reset();
        moveCursor(positionAt(event->position().toPoint()), false);
    }
    publishSelection();
}

void CodeBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const auto [start, end] = wordAround(positionAt(event->position().toPoint()));
    wordAnchorStart_ = start;
    wordAnchorEnd_ = end;
    selectingWords_ = true;
    doubleClick_.emplace(event->position().toPoint(), event->timestamp());
    anchor_ = start;
    moveCursor(end, true);
    publishSelection();
}

void CodeBox::dragEnterEvent(QDragEnterEvent* event) {
    if (!readOnly_ && event->mimeData()->hasText()) event->acceptProposedAction();
}

void CodeBox::dragMoveEvent(QDragMoveEvent* event) {
    if (readOnly_ || !event->mimeData()->hasText()) return;
    event->acceptProposedAction();
    moveCursor(positionAt(event->position().toPoint()), false);  // shows where it will go
}

void CodeBox::dropEvent(QDropEvent* event) {
    if (readOnly_ || !event->mimeData()->hasText()) return;
    moveCursor(positionAt(event->position().toPoint()), false);
    replaceSelection(event->mimeData()->text(), Edit::Other);
    event->acceptProposedAction();
    setFocus();
}

void CodeBox::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString& text, QKeySequence::StandardKey key, bool enabled,
                                  auto slot) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(shortcut.isEmpty() ? text : text + '\t' + shortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool editable = !readOnly_;
    if (editable) {
        add(tr("&Undo"), QKeySequence::Undo, !undo_.empty(), &CodeBox::undo);
        add(tr("&Redo"), QKeySequence::Redo, !redo_.empty(), &CodeBox::redo);
        menu->addSeparator();
        add(tr("Cu&t"), QKeySequence::Cut, hasSelection(), &CodeBox::cut);
    }
    add(tr("&Copy"), QKeySequence::Copy, hasSelection(), &CodeBox::copy);
    if (editable) {
        add(tr("&Paste"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
            &CodeBox::paste);
        add(tr("Delete"), QKeySequence::UnknownKey, hasSelection(),
            [this] { replaceSelection({}, Edit::Other); });
    }
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, !text_.isEmpty(), &CodeBox::selectAll);
    menu->popup(event->globalPos());
}

void CodeBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void CodeBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    restartBlink();
    viewport()->update();
}

void CodeBox::restartBlink() {
    if (!hasFocus()) {
        blink_.stop();
        cursorShown_ = false;
        return;
    }
    cursorShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) {
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
}

void CodeBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    cursorShown_ = !cursorShown_;
    viewport()->update();
}

void CodeBox::publishSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void CodeBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!readOnly_ && !event->commitString().isEmpty()) {
        replaceSelection(event->commitString(), Edit::Typing);
    }
    event->accept();
}

QVariant CodeBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int line = lineOf(cursor_);
    const int start = lines_[line].start;
    switch (query) {
        case Qt::ImEnabled:
            return !readOnly_;
        case Qt::ImCursorRectangle: {
            const QPoint at = positionToPoint(cursor_);
            return QRect(viewport()->mapTo(this, at), QSize(1, lineHeight()));
        }
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return cursor_ - start;
        case Qt::ImAnchorPosition:
            return std::clamp(anchor_ - start, 0, lines_[line].length);
        case Qt::ImSurroundingText:
            return lineText(line);
        case Qt::ImCurrentSelection:
            return selectedText();
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

CodeBox* addCodeBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* box = new CodeBox(parent);
    box->setObjectName(name);
    place(box, left, top, width, height);
    return box;
}

}  // namespace quillbrook::ui
