/*
 * Tests CodeText, the text model behind the box, with no widget: wrapping, line lookup, cursor and
 * word steps, picking a word or line, undo and redo, and selection. Character widths come from the
 * function passed to the constructor, so fixedWidths gives exact numbers to compute each expected
 * wrap by hand. textOf builds a model at a given width, and shownLines renders its wrapped lines
 * as one string, marking each wrap and each line break.
 */
#include "ui/code_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillbrook::ui {
namespace {

// Every character is 10 wide, "W" and anything beyond one UTF-16 unit 20; so a tab, four
// spaces, is 40.
qreal fixedWidths(QStringView character) {
    if (character.size() > 1 || character == u"W") return 20;
    return 10;
}

CodeText textOf(const QString& text, qreal width = 1000) {
    CodeText model(fixedWidths);
    model.setWidth(width);
    model.setText(text);
    return model;
}

// The shown lines, each followed by its line break ("|" when wrapped): "aaa |bbb".
std::string shownLines(const CodeText& model) {
    std::string shown;
    for (int i = 0; i < model.lineCount(); ++i) {
        // The separator depends on the line before: breakSize 0 means that line was wrapped,
        // otherwise it ended at a line break of that many characters.
        if (i > 0) shown += model.line(i - 1).breakSize == 0 ? "|" : "/";
        shown += model.lineText(i).toStdString();
    }
    return shown;
}

TEST(CodeText, WrapsAtTheLastSpaceThatFitsOrAnywhereInARunWithout) {
    struct Case {
        const char16_t* text;
        qreal width;
        const char* lines;  // "|" a wrap, "/" a line break
    };
    // With 10 per character, "aaa bbb" is 70 wide, so at 75 or 80 the following space hangs past
    // the edge and "ccc" goes down, while at 110 all 11 characters fit exactly; "a" plus a 40-wide
    // tab is 50, so "b" fits at 60 but not at 55.
    const Case cases[] = {
        {u"aaa bbb ccc", 75, "aaa bbb |ccc"},
        {u"aaa bbb ccc", 80, "aaa bbb |ccc"},
        {u"aaa bbb ccc", 110, "aaa bbb ccc"},
        {u"aa bbbb", 55, "aa |bbbb"},           // the word goes down whole
        {u"aaa bbbbbbb", 55, "aaa |bbbbb|bb"},  // and its width goes with it
        {u"abcdefghij", 35, "abc|def|ghi|j"},
        {u"ab      cd", 35, "ab      |cd"},  // spaces hang past the edge
        {u"WWa", 45, "WW|a"},                // the width table, not a character count
        {u"a\tb", 55, "a\t|b"},              // a tab counts as four spaces
        {u"a\tb", 60, "a\tb"},
        {u"one\r\ntwo\nthree\rfour", 1000, "one/two/three/four"},
        {u"aaaa\r\nbb", 25, "aa|aa/bb"},
        {u"end\n", 1000, "end/"},
        {u"", 1000, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownLines(textOf(QString::fromUtf16(c.text), c.width)), c.lines)
            << QString::fromUtf16(c.text).toStdString() << " in " << c.width;
    }
}

TEST(CodeText, KeepsSurrogatePairsWholeAndTheTextAsGiven) {
    const QString text = QStringLiteral(u"ab\U0001F600c\r\nd");
    // At 35, "ab" is 20, and the 20-wide emoji would make 40, so the emoji goes down whole with
    // "c" for 30.
    const CodeText model = textOf(text, 35);
    EXPECT_EQ(model.text(), text);
    ASSERT_EQ(model.lineCount(), 3);
    EXPECT_EQ(model.lineText(0), "ab");
    EXPECT_EQ(model.lineText(1), QStringLiteral(u"\U0001F600c"));
    // The CR LF ending the second line has a breakSize of 2.
    EXPECT_EQ(model.line(1).breakSize, 2);
    EXPECT_EQ(model.lineText(2), "d");
}

TEST(CodeText, RewrapsForANewWidthAndNewCharacterWidths) {
    qreal scale = 1;
    CodeText model([&scale](QStringView character) { return scale * fixedWidths(character); });
    model.setText("abcdef");
    model.setWidth(35);
    EXPECT_EQ(shownLines(model), "abc|def");
    model.setWidth(65);
    EXPECT_EQ(shownLines(model), "abcdef");

    scale = 2;  // as after a font change
    model.setText("abcdef");
    EXPECT_EQ(shownLines(model), "abcdef") << "widths are measured once per font";
    // After remeasure each character is 20 wide, so only three, 60, fit in the width of 65.
    model.remeasure();
    EXPECT_EQ(shownLines(model), "abc|def");
}

TEST(CodeText, FindsTheLineOfAPosition) {
    const CodeText model = textOf("aaa bbb ccc\nd", 75);  // "aaa bbb |ccc/d"
    const std::pair<int, int> cases[] = {{0, 0}, {7, 0}, {8, 1}, {11, 1}, {12, 2}, {13, 2}};
    for (const auto& [position, line] : cases) EXPECT_EQ(model.lineOf(position), line) << position;
}

TEST(CodeText, StepsOverACrLfOrASurrogatePairAsOneCharacter) {
    struct Case {
        const char16_t* text;
        int from, next, previous;
    };
    const Case cases[] = {
        {u"one\r\ntwo", 3, 5, 2},  // before the CR LF: Right goes over both
        {u"one\r\ntwo", 5, 6, 3},  // after it: Left goes back over both
        {u"one\ntwo", 3, 4, 2},     {u"one\rtwo", 4, 5, 3}, {u"a\U0001F600b", 1, 3, 0},
        {u"a\U0001F600b", 3, 4, 1}, {u"ab", 0, 1, 0},       {u"ab", 2, 2, 1},
    };
    for (const Case& c : cases) {
        const CodeText model = textOf(QString::fromUtf16(c.text));
        EXPECT_EQ(model.nextPosition(c.from), c.next) << c.from;
        EXPECT_EQ(model.previousPosition(c.from), c.previous) << c.from;
    }

    // Backspace after a CR LF takes both characters.
    CodeText model = textOf("one\r\ntwo");
    model.replaceRange(model.previousPosition(5), 5, {}, CodeText::Edit::Deleting);
    EXPECT_EQ(model.text(), "onetwo");
}

TEST(CodeText, WordMovesStopWhereWordsPunctuationAndSpacesMeet) {
    const QString code = "<font color=Red>Hi</font>";
    struct Case {
        int from, next, previous;
    };
    const Case cases[] = {
        {0, 1, 0},     // "<" is a run of its own
        {1, 6, 0},     // "font" and the space after it
        {6, 11, 1},    // "color"
        {11, 12, 6},   // "="
        {16, 18, 15},  // "Hi"
        {24, 25, 20},  // back over "font", not over "</"
        {25, 25, 24},  // at the end
    };
    const CodeText model = textOf(code);
    for (const Case& c : cases) {
        EXPECT_EQ(model.nextWord(c.from), c.next) << c.from;
        EXPECT_EQ(model.previousWord(c.from), c.previous) << c.from;
    }
}

TEST(CodeText, PicksTheWordOrLineAroundAPosition) {
    struct Case {
        const char* text;
        int at;
        std::pair<int, int> word, line;
    };
    // Each pair is a start and end offset; in the last case the word is "second", 6 to 12, and the
    // line stops at 17, before its CR LF.
    const Case cases[] = {
        {"<font color=Red>", 8, {6, 11}, {0, 16}},
        {"<font color=Red>", 16, {15, 16}, {0, 16}},  // past the end: the last run
        {"a   b", 2, {1, 4}, {0, 5}},
        {"ab\ncd", 1, {0, 2}, {0, 2}},
        {"a \n  b", 3, {3, 5}, {3, 6}},  // spaces, but never across a line break
        {"first\nsecond line\r\nlast", 10, {6, 12}, {6, 17}},
        {"", 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const CodeText model = textOf(c.text);
        EXPECT_EQ(model.wordAround(c.at), c.word) << c.text << " at " << c.at;
        EXPECT_EQ(model.lineAround(c.at), c.line) << c.text << " at " << c.at;
    }
}

TEST(CodeText, EndStopsBeforeTheSpaceAWrappedLineBrokeAt) {
    const CodeText wrapped = textOf("aaa bbb ccc", 75);  // "aaa bbb |ccc"
    // The wrapped first line ends at 7, before the space at 7 where it broke; a line ended by a
    // line break keeps its trailing space, so 3.
    EXPECT_EQ(wrapped.shownLineEnd(0), 7);
    EXPECT_EQ(wrapped.shownLineEnd(1), 11);
    const CodeText broken = textOf("ab \ncd");  // a line break keeps the space
    EXPECT_EQ(broken.shownLineEnd(0), 3);
}

TEST(CodeText, UndoesARunOfTypingOrDeletingAsOneStep) {
    using Edit = CodeText::Edit;
    CodeText model = textOf("");
    const auto type = [&model](const char* typed) {
        for (const char* c = typed; *c != '\0'; ++c) {
            model.replaceSelection(QString(QChar(*c)), Edit::Typing);
        }
    };
    type("abcd");
    model.replaceRange(3, 4, {}, Edit::Deleting);
    model.replaceRange(2, 3, {}, Edit::Deleting);
    // The two deletions turned "abcd" into "ab", and this move to 1 puts "xy" after the "a".
    model.moveCursor(1, false);  // a move ends the run
    type("xy");
    model.replaceSelection("\n", Edit::Other);
    model.replaceSelection("\n", Edit::Other);  // never joined
    EXPECT_EQ(model.text(), "axy\n\nb");

    // Undone in reverse order: each line break alone, then "xy", then both deletions together,
    // then all four typed letters; each step also restores the cursor.
    const std::pair<QString, int> steps[] = {
        {"axy\nb", 4}, {"axyb", 3}, {"ab", 1}, {"abcd", 4}, {"", 0}};
    for (const auto& [text, cursor] : steps) {
        ASSERT_TRUE(model.undo());
        EXPECT_EQ(model.text(), text);
        EXPECT_EQ(model.cursor(), cursor) << text.toStdString();
    }
    EXPECT_FALSE(model.undo());

    ASSERT_TRUE(model.redo());
    EXPECT_EQ(model.text(), "abcd");
    EXPECT_EQ(model.cursor(), 4);
    // Redo puts the cursor at the end of the redone change with no selection.
    EXPECT_FALSE(model.hasSelection());
    ASSERT_TRUE(model.redo());
    EXPECT_EQ(model.text(), "ab");
}

TEST(CodeText, UndoBringsBackTheSelectionAndANewEditDropsRedo) {
    using Edit = CodeText::Edit;
    CodeText model = textOf("hello");
    // Anchor 4 and cursor 1 select "ell" from right to left.
    model.setSelection(4, 1);
    model.replaceSelection("X", Edit::Typing);
    EXPECT_EQ(model.text(), "hXo");
    EXPECT_EQ(model.cursor(), 2);

    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.text(), "hello");
    // Undo restores both ends of the selection as they were, not just the text.
    EXPECT_EQ(std::make_pair(model.anchor(), model.cursor()), std::make_pair(4, 1));
    EXPECT_TRUE(model.canRedo());
    model.replaceSelection("Y", Edit::Other);
    EXPECT_EQ(model.text(), "hYo");
    // A new edit after an undo clears the redo history.
    EXPECT_FALSE(model.canRedo());

    model.setText("new");  // the program's own text starts a new history
    EXPECT_FALSE(model.canUndo());
    EXPECT_EQ(model.cursor(), 0);
}

TEST(CodeText, KeepsTheLastHundredSteps) {
    CodeText model = textOf("");
    // 101 single edits leave only the last 100 undoable, so the first "x" stays.
    for (int i = 0; i < 101; ++i) model.replaceSelection("x", CodeText::Edit::Other);
    int undone = 0;
    while (model.undo()) ++undone;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(model.text(), "x");
}

TEST(CodeText, ClampsASelectionAndKeepsTheColumnOnlyForMovesUpAndDown) {
    CodeText model = textOf("abc");
    // Both ends are clamped into the text, 0 to 3.
    model.setSelection(-5, 99);
    EXPECT_EQ(std::make_pair(model.anchor(), model.cursor()), std::make_pair(0, 3));
    EXPECT_EQ(model.selectedText(), "abc");

    model.setGoalX(25);
    // The third argument keeps the goal column through the move.
    model.moveCursor(1, false, true);
    EXPECT_EQ(model.goalX(), 25);
    EXPECT_FALSE(model.hasSelection());
    model.moveCursor(2, true);
    // A move without it clears the goal column, shown as a negative value, and Shift-style
    // extension selects from 1 to 2.
    EXPECT_LT(model.goalX(), 0);
    EXPECT_EQ(model.selectedText(), "b");
}

}  // namespace
}  // namespace quillbrook::ui
