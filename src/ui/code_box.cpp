/*
 * Implements a plain-text code editor on a scroll area that draws its own lines. text_ holds the
 * text, its line breaking for the width relayout supplies, the cursor, the selection and undo;
 * CodeBox turns keys, mouse, drag and drop, the context menu and input methods into calls on it,
 * then paints each visible line with a QTextLayout. The vertical scroll bar counts lines, not
 * pixels, and its value is the first line shown. Each edit passes through replaceRange, which
 * updates the scroll range, shows the cursor, tells assistive tools and emits textChanged.
 */
#include "ui/code_box.h"

#include <QAccessible>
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
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/code_box_accessible.h"
#include "ui/controls.h"

namespace quillbrook::ui {
namespace {

constexpr int kMargin = 4;  // as a plain text box's document margin

// A key that types its text: printable, and not a command chord.
bool isTyping(const QKeyEvent& key) {
    // Tab and Return are not printable, so they are never typed as text; Shift and Alt may be
    // held, so Shift+A types while Ctrl+A does not.
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

}  // namespace

CodeBox::CodeBox(QWidget* parent)
    : QAbstractScrollArea(parent), text_([this](QStringView character) {
          // font() is read on every call, so after a font change the widths follow once
          // changeEvent calls remeasure.
          const QFontMetricsF metrics(font());
          // ASCII by character, which needs no shaping; anything else as a string.
          return character.size() == 1 && character.front().unicode() < 128
                     ? metrics.horizontalAdvance(character.front())
                     : metrics.horizontalAdvance(character.toString());
      }) {
    // A function-local static: the factory is installed when the first CodeBox is made and never
    // again.
    static const bool accessible = (QAccessible::installFactory(accessibleCodeBox), true);
    Q_UNUSED(accessible);
    // Additive advances: without shaping and kerning a line is as wide as its characters.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Always on, so the viewport's width, and with it where lines break, does not change as the
    // text grows past one screen.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No horizontal scrolling: lines are broken to the viewport's width instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Run after the font is set, so the first width and line count match it.
    relayout();
}

void CodeBox::setPlainText(const QString& text) {
    // The old text is copied only while an assistive tool listens, for the update event.
    const QString old = QAccessible::isActive() ? text_.text() : QString();
    text_.setText(text);
    relayout();
    viewport()->update();
    if (QAccessible::isActive()) {
        // Reported as the whole text replaced from position 0.
        tellAssistiveTools(QAccessibleTextUpdateEvent(this, 0, old, text));
    }
    emit textChanged();
}

void CodeBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    // A read-only box takes no drops and no input method text; its cursor still blinks while it
    // has focus.
    viewport()->setAcceptDrops(!readOnly);
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    restartBlink();
    viewport()->update();
}

void CodeBox::setSelection(int anchor, int position) {
    // Sends none of the notices cursorMoved sends, but still scrolls to the cursor and restarts
    // the blink.
    text_.setSelection(anchor, position);
    showCursor();
}

int CodeBox::firstVisibleLine() const { return verticalScrollBar()->value(); }

QPoint CodeBox::positionToPoint(int position) const {
    const int line = text_.lineOf(position);
    // Viewport coordinates of the top of the position's line; a line above the view gives a
    // negative y.
    return {kMargin + static_cast<int>(std::lround(xOf(position))),
            kMargin + (line - firstVisibleLine()) * lineHeight()};
}

void CodeBox::selectAll() { setSelection(0, text_.size()); }

void CodeBox::copy() const {
    // An empty selection leaves the clipboard as it was.
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void CodeBox::cut() {
    if (readOnly_ || !hasSelection()) return;
    copy();
    // Copies first, then removes through the usual edit path, so the cut can be undone.
    replaceSelection({}, Edit::Other);
}

void CodeBox::paste() {
    if (readOnly_) return;
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) replaceSelection(text, Edit::Other);
}

void CodeBox::undo() { takeStep(&CodeText::undo); }

void CodeBox::redo() { takeStep(&CodeText::redo); }

void CodeBox::takeStep(bool (CodeText::*step)()) {
    // step returns false when there is nothing to undo or redo; then no scrolling, repaint or
    // textChanged follows.
    if (readOnly_ || !(text_.*step)()) return;
    updateScrollRange();
    showCursor();
    emit textChanged();
}

// --- Layout -------------------------------------------------------------------------------

void CodeBox::relayout() {
    // At least 1: a viewport 5 wide gives 5 - 8 - 1 = -4, raised to 1.
    text_.setWidth(std::max(1, viewport()->width() - 2 * kMargin - 1));
    updateScrollRange();
}

void CodeBox::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    const int visible = visibleLines();
    bar->setRange(0, std::max(0, lineCount() - visible));
    bar->setPageStep(visible);
    bar->setSingleStep(1);
}

// At least 1, since visibleLines and positionAt divide by it.
int CodeBox::lineHeight() const { return std::max(1, fontMetrics().height()); }

int CodeBox::visibleLines() const {
    // Only the top margin is taken off, and at least one line counts even in a tiny viewport: 300
    // high with 15-pixel lines gives (300 - 4) / 15 = 19.
    return std::max(1, (viewport()->height() - kMargin) / lineHeight());
}

void CodeBox::layOutLine(QTextLayout& layout, int line) const {
    // Rebuilds the layout for one line, unbroken, as a single QTextLayout line at the origin;
    // callers shift it by the margin and the line's row.
    layout.clearLayout();
    layout.setText(lineText(line));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(CodeText::kTabSpaces * fontMetrics().horizontalAdvance(QChar(u' ')));
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setPosition({0, 0});
    layout.endLayout();
}

qreal CodeBox::xOf(int position) const {
    const int line = text_.lineOf(position);
    QTextLayout layout;
    layOutLine(layout, line);
    // A position inside the line's break counts as the line's end; the layout takes an index
    // within the line, hence the subtraction of its start.
    return layout.lineAt(0).cursorToX(std::min(position, text_.lineEnd(line)) -
                                      text_.line(line).start);
}

int CodeBox::positionAt(int line, qreal x) const {
    QTextLayout layout;
    layOutLine(layout, line);
    // xToCursor turns x into an index within the line; an x past the text gives its end.
    return text_.line(line).start + layout.lineAt(0).xToCursor(x);
}

int CodeBox::positionAt(const QPoint& point) const {
    // A point in the top margin counts as the row above; the clamp keeps the result on a real
    // line, so points above the first or below the last line map onto them.
    const int row = point.y() < kMargin ? -1 : (point.y() - kMargin) / lineHeight();
    const int line = std::clamp(firstVisibleLine() + row, 0, lineCount() - 1);
    return positionAt(line, point.x() - kMargin);
}

// --- Painting ------------------------------------------------------------------------------

void CodeBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int from = text_.selectionStart();
    const int to = text_.selectionEnd();
    const int height = lineHeight();
    // -1 while the blink has the cursor hidden, so no line draws it.
    const int cursorLine = cursorShown_ ? text_.lineOf(text_.cursor()) : -1;
    QTextLayout layout;
    int y = kMargin;
    for (int line = firstVisibleLine(); line < lineCount() && y < viewport()->height();
         ++line, y += height) {
        layOutLine(layout, line);
        const CodeText::Line& l = text_.line(line);
        const int end = text_.lineEnd(line);
        QList<QTextLayout::FormatRange> selection;
        // The selection as indices within this line: selection 5 to 12 on a line running 10 to 20
        // gives start 0, length 2.
        if (from < end && to > l.start) {
            QTextLayout::FormatRange range;
            range.start = std::max(from, l.start) - l.start;
            range.length = std::min(to, end) - l.start - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
        const QPointF origin(kMargin, y);
        // The break is selected when the selection runs past the line's end; from <= end lets the
        // selection begin right at the break.
        if (l.breakSize > 0 && from <= end && to > end) {
            // A selected line break shows as a space's width of highlight.
            const qreal right = layout.lineAt(0).naturalTextWidth();
            painter.fillRect(
                QRectF(origin.x() + right, y, fontMetrics().horizontalAdvance(u' '), height),
                palette().brush(QPalette::Highlight));
        }
        layout.draw(&painter, origin, selection);
        // Drawn after the text, one pixel wide.
        if (line == cursorLine) layout.drawCursor(&painter, origin, text_.cursor() - l.start, 1);
    }
}

void CodeBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new width moves line breaks and changes the line count.
    relayout();
}

void CodeBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Character widths depend on the font, so they are measured again before the scroll range
        // uses the line count.
        text_.remeasure();
        updateScrollRange();
    }
    QAbstractScrollArea::changeEvent(event);
}

// Painting reads the scroll bar's value, so scrolling needs only a repaint; nothing is moved in
// pixels.
void CodeBox::scrollContentsBy(int, int) { viewport()->update(); }

// --- Keyboard -------------------------------------------------------------------------------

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
    // find_if takes the first entry the key matches.
    const auto move = std::find_if(std::begin(kMoves), std::end(kMoves),
                                   [event](const Move& m) { return event->matches(m.key); });
    // Not a movement: keyPressEvent goes on to its other keys.
    if (move == std::end(kMoves)) return false;

    const int cursor = text_.cursor();
    const int line = text_.lineOf(cursor);
    const auto toLine = [this, cursor](int target) {
        // The goal x is measured on the first vertical move and then kept, so moving through a
        // short line and on returns to the starting column.
        if (text_.goalX() < 0) text_.setGoalX(xOf(cursor));
        // Past the first or last line the move goes to the text's start or end.
        if (target < 0) return 0;
        if (target >= lineCount()) return text_.size();
        return positionAt(target, text_.goalX());
    };
    int target = cursor;
    switch (move->to) {
        case To::NextChar:
            // An arrow without Shift over a selection lands on its edge instead of stepping from
            // the cursor.
            target =
                hasSelection() && !move->select ? text_.selectionEnd() : text_.nextPosition(cursor);
            break;
        case To::PreviousChar:
            target = hasSelection() && !move->select ? text_.selectionStart()
                                                     : text_.previousPosition(cursor);
            break;
        case To::NextWord:
            target = text_.nextWord(cursor);
            break;
        case To::PreviousWord:
            target = text_.previousWord(cursor);
            break;
        case To::NextLine:
            target = toLine(line + 1);
            break;
        case To::PreviousLine:
            target = toLine(line - 1);
            break;
        case To::NextPage:
            // Page moves are clamped to real lines, so unlike a line move they never jump to the
            // text's start or end.
            target = toLine(std::min(line + visibleLines(), lineCount() - 1));
            break;
        case To::PreviousPage:
            target = toLine(std::max(line - visibleLines(), 0));
            break;
        case To::LineStart:
            target = text_.line(line).start;
            break;
        case To::LineEnd:
            target = text_.shownLineEnd(line);
            break;
        case To::Start:
            target = 0;
            break;
        case To::End:
            target = text_.size();
            break;
    }
    // Only the four vertical moves keep the goal x.
    const bool vertical = move->to == To::NextLine || move->to == To::PreviousLine ||
                          move->to == To::NextPage || move->to == To::PreviousPage;
    moveCursor(target, move->select, vertical);
    return true;
}

bool CodeBox::editFor(QKeyEvent* event) {
    const int cursor = text_.cursor();
    // Backspace with nothing or only Shift held.
    const bool plainBackspace =
        event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
    if (plainBackspace || event->matches(QKeySequence::DeleteStartOfWord)) {
        // With a selection either key removes just the selection; at the text's start or end
        // nothing changes, but the key is still taken.
        if (hasSelection()) {
            replaceSelection({}, Edit::Deleting);
        } else if (cursor > 0) {
            replaceRange(
                plainBackspace ? text_.previousPosition(cursor) : text_.previousWord(cursor),
                cursor, {}, Edit::Deleting);
        }
        return true;
    }
    const bool plainDelete = event->matches(QKeySequence::Delete);
    if (plainDelete || event->matches(QKeySequence::DeleteEndOfWord)) {
        if (hasSelection()) {
            replaceSelection({}, Edit::Deleting);
        } else if (cursor < text_.size()) {
            replaceRange(cursor, plainDelete ? text_.nextPosition(cursor) : text_.nextWord(cursor),
                         {}, Edit::Deleting);
        }
        return true;
    }
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator)) {
        // Both separators insert a plain "\n".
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
        // In a read-only box only Copy and Select All are claimed, so typing and the other
        // shortcuts reach the window.
        const bool typing = !readOnly_ && isTyping(*key);
        if (standard || typing) {
            // Accepting the override keeps the window's shortcut from firing, and the key arrives
            // as a key press instead.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CodeBox::keyPressEvent(QKeyEvent* event) {
    // Select All, Copy and moves come before the read-only test, so they work in a read-only box;
    // the editing keys after it do not.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (moveFor(event)) {
    } else if (readOnly_) {
        // Ignored keys go on to the parent.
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
    text_.moveCursor(position, keepAnchor, keepGoalX);
    cursorMoved();
}

void CodeBox::cursorMoved() {
    // The selection notice, when there is a selection, comes before the cursor notice.
    if (QAccessible::isActive()) {
        if (hasSelection()) {
            tellAssistiveTools(
                QAccessibleTextSelectionEvent(this, text_.selectionStart(), text_.selectionEnd()));
        }
        tellAssistiveTools(QAccessibleTextCursorEvent(this, text_.cursor()));
    }
    showCursor();
}

void CodeBox::showCursor() {
    ensureVisible(text_.cursor());
    restartBlink();
    viewport()->update();
}

void CodeBox::ensureVisible(int position) {
    QScrollBar* bar = verticalScrollBar();
    const int line = text_.lineOf(std::clamp(position, 0, text_.size()));
    if (line < bar->value()) {
        bar->setValue(line);
    } else if (line >= bar->value() + visibleLines()) {
        bar->setValue(line - visibleLines() + 1);
    }
}

void CodeBox::replaceSelection(const QString& text, Edit kind) {
    replaceRange(text_.selectionStart(), text_.selectionEnd(), text, kind);
}

void CodeBox::replaceRange(int from, int to, const QString& text, Edit kind) {
    // Every edit comes through here, so this test stops all of them in a read-only box.
    if (readOnly_) return;
    // The removed text is taken before the change, and only while an assistive tool listens.
    const QString removed = QAccessible::isActive() ? text_.text().mid(from, to - from) : QString();
    text_.replaceRange(from, to, text, kind);
    updateScrollRange();
    showCursor();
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
        // Clearing the double click here means only the first press after it can count as a triple
        // click.
        const auto last = std::exchange(doubleClick_, std::nullopt);
        // The press must come within the platform's double-click interval and drag distance of the
        // double click.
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
            const auto [start, end] = text_.lineAround(position);
            setSelection(start, end);
            publishSelection();
            return;
        }
        const bool inSelection =
            hasSelection() && position >= text_.selectionStart() && position < text_.selectionEnd();
        if (inSelection && !shift) {
            // Pressed on the selection: a drag hands the code out, a click only places the
            // cursor.
            dragFrom_ = event->position().toPoint();
            return;
        }
        // Shift extends the selection from its anchor.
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
            // Only a copy is offered, so the source text stays; dropped into this same box it
            // inserts a second copy. exec returns when the drag ends.
            drag->exec(Qt::CopyAction);
        }
        return;
    }
    // Dragging past an edge scrolls a line at a time.
    QScrollBar* bar = verticalScrollBar();
    // One line per move event; setValue keeps the value within the range.
    if (point.y() < 0) bar->setValue(bar->value() - 1);
    if (point.y() > viewport()->height()) bar->setValue(bar->value() + 1);
    const int position = positionAt(point);
    if (!selectingWords_) {
        moveCursor(position, true);
        return;
    }
    const auto [start, end] = text_.wordAround(position);
    // Extends by whole words from the double-clicked one: before it, the anchor moves to its end
    // and the selection runs back to the start of the word under the pointer; otherwise it runs
    // from its start to the farther of its end and the end of the word under the pointer.
    if (position < wordAnchorStart_) {
        text_.setSelection(wordAnchorEnd_, start);
    } else {
        text_.setSelection(wordAnchorStart_, std::max(wordAnchorEnd_, end));
    }
    cursorMoved();
}

void CodeBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Pressed inside the selection but never dragged far enough: the click places the cursor.
    if (dragFrom_) {
        dragFrom_.reset();
        moveCursor(positionAt(event->position().toPoint()), false);
    }
    // Each left release offers the selection as the primary selection.
    publishSelection();
}

void CodeBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const auto [start, end] = text_.wordAround(positionAt(event->position().toPoint()));
    wordAnchorStart_ = start;
    wordAnchorEnd_ = end;
    selectingWords_ = true;
    // Remembered so the next press can be taken as a triple click.
    doubleClick_.emplace(event->position().toPoint(), event->timestamp());
    text_.setSelection(start, end);
    cursorMoved();
    publishSelection();
}

void CodeBox::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting on entry is what lets move and drop events follow.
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
    // The cursor was moved without keeping the anchor, so nothing is selected and the text goes in
    // at the drop point.
    replaceSelection(event->mimeData()->text(), Edit::Other);
    event->acceptProposedAction();
    // Focus comes to the box so typing goes on at the drop.
    setFocus();
}

void CodeBox::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // The menu deletes itself when closed, since popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString& text, QKeySequence::StandardKey key, bool enabled,
                                  auto slot) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        // The shortcut follows a tab, as menus show it; Delete passes UnknownKey, which gives no
        // shortcut text.
        QAction* action = menu->addAction(shortcut.isEmpty() ? text : text + '\t' + shortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool editable = !readOnly_;
    if (editable) {
        add(tr("&Undo"), QKeySequence::Undo, text_.canUndo(), &CodeBox::undo);
        add(tr("&Redo"), QKeySequence::Redo, text_.canRedo(), &CodeBox::redo);
        menu->addSeparator();
        add(tr("Cu&t"), QKeySequence::Cut, hasSelection(), &CodeBox::cut);
    }
    add(tr("&Copy"), QKeySequence::Copy, hasSelection(), &CodeBox::copy);
    if (editable) {
        // Enabled only while the clipboard holds text.
        add(tr("&Paste"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
            &CodeBox::paste);
        add(tr("Delete"), QKeySequence::UnknownKey, hasSelection(),
            [this] { replaceSelection({}, Edit::Other); });
    }
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, text_.size() > 0, &CodeBox::selectAll);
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
        // Without focus no cursor is drawn.
        cursorShown_ = false;
        return;
    }
    // Shown at once on each restart, so the cursor is visible right after a move or edit.
    cursorShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) {
        // The flash time is one full on and off cycle, so the cursor toggles every half; 0 or less
        // gives a steady cursor.
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
}

void CodeBox::timerEvent(QTimerEvent* event) {
    // Other timers belong to the base class.
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    cursorShown_ = !cursorShown_;
    viewport()->update();
}

void CodeBox::publishSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Does nothing on platforms without a primary selection or when nothing is selected.
    if (hasSelection() && clipboard->supportsSelection()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void CodeBox::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is inserted; text still being composed is not drawn. The event is
    // accepted even in a read-only box.
    if (!readOnly_ && !event->commitString().isEmpty()) {
        replaceSelection(event->commitString(), Edit::Typing);
    }
    event->accept();
}

QVariant CodeBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int cursor = text_.cursor();
    const int line = text_.lineOf(cursor);
    // The input method hears only of the cursor's line: positions are indices within it and its
    // text is the surrounding text.
    const int start = text_.line(line).start;
    switch (query) {
        case Qt::ImEnabled:
            return !readOnly_;
        case Qt::ImCursorRectangle: {
            const QPoint at = positionToPoint(cursor);
            // Mapped from viewport to widget coordinates.
            return QRect(viewport()->mapTo(this, at), QSize(1, lineHeight()));
        }
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return cursor - start;
        case Qt::ImAnchorPosition:
            // The anchor may lie on another line, so it is clamped into this one: anchor 3 on a
            // line starting at 40 gives 0.
            return std::clamp(text_.anchor() - start, 0, text_.line(line).length);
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
    // What the windows call their code; a caption or the window may name it more closely.
    box->setAccessibleName(QStringLiteral("Code"));
    place(box, left, top, width, height);
    return box;
}

}  // namespace quillbrook::ui
