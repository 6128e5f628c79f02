// The swatch rows: clicks on the whole swatch, the keyboard, and the "..." colour picker.
#include "ui/colour_swatch_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "addons/scroll_bars_window.h"
#include "addons/tables_window.h"
#include "app/main_window.h"
#include "ui/code_box.h"

namespace quillbrook {
namespace {

// Stands in for the colour dialog: records what it was asked and gives a set answer.
class ChooserStandIn {
  public:
    explicit ChooserStandIn(std::optional<QColor> answer) : answer_(answer) {
        ColourSwatchPalette::setColourChooser(
            [this](const QColor& initial, QWidget* parent, const QString& title) {
                ++calls;
                this->initial = initial;
                this->parent = parent;
                this->title = title;
                return answer_;
            });
    }
    ~ChooserStandIn() { ColourSwatchPalette::setColourChooser({}); }

    int calls = 0;
    QColor initial;
    QWidget* parent = nullptr;
    QString title;

  private:
    std::optional<QColor> answer_;
};

// Uses EXPECT_NE rather than ASSERT_NE because gtest's ASSERT macros compile only in functions
// returning void. Callers get null back on failure and must check it themselves where it matters.
QToolButton* picker(QWidget* window, const char* name) {
    auto* button = window->findChild<QToolButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

TEST(ColourPicker, StartsFromTheColourTheFieldReadsAs) {
    struct Case {
        const char* text;
        QColor initial;  // invalid: the field names no colour
    };
    // The cases show what reads as a colour: six hex digits in either case, with or without '#',
    // with spaces around them, or a name such as "red". Five, seven or three digits, non-hex
    // letters and free text all give an invalid QColor.
    const Case cases[] = {
        {"FF0066", QColor(0xFF, 0x00, 0x66)},
        {"ff0066", QColor(0xFF, 0x00, 0x66)},
        {"#00Cc99", QColor(0x00, 0xCC, 0x99)},
        {" 123456 ", QColor(0x12, 0x34, 0x56)},
        {"red", QColor(0xFF, 0x00, 0x00)},
        {"", QColor()},
        {"FF006", QColor()},
        {"FF00661", QColor()},
        {"GG0066", QColor()},
        {"#F06", QColor()},
        {"not a colour", QColor()},
    };
    Form8 window;
    window.show();
    for (const Case& c : cases) {
        window.BGC->setText(c.text);
        // Built inside the loop so each case starts with calls at zero, which lets the assertion
        // of exactly one call hold for every text. The nullopt answer cancels, so the field keeps
        // the case's text.
        ChooserStandIn chooser(std::nullopt);
        QTest::mouseClick(picker(&window, "PickBGC"), Qt::LeftButton);
        ASSERT_EQ(chooser.calls, 1) << c.text;
        EXPECT_EQ(chooser.initial, c.initial) << c.text;
        EXPECT_EQ(chooser.title, "Background Color");
        EXPECT_EQ(chooser.parent, &window);
    }
}

TEST(ColourPicker, OkWritesSixUpperCaseDigitsAndCancelChangesNothing) {
    Form9 window;
    window.show();
    window.Text3->setText("abc");
    QSignalSpy changes(window.Text3, &QLineEdit::textChanged);
    // A snapshot of the code box, so both the cancel and the OK paths can be compared against it.
    const QString codeBefore = window.Text5->toPlainText();
    {
        ChooserStandIn cancel(std::nullopt);
        QTest::mouseClick(picker(&window, "PickText3"), Qt::LeftButton);
        EXPECT_EQ(cancel.calls, 1);
    }
    EXPECT_EQ(window.Text3->text(), "abc");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(window.Text5->toPlainText(), codeBefore);

    ChooserStandIn ok(QColor(0x0a, 0xbc, 0xde));
    QTest::mouseClick(picker(&window, "PickText3"), Qt::LeftButton);
    EXPECT_EQ(ok.title, "Face Color");
    // 0x0a comes out as "0A": each channel is written as two upper-case digits, zero-padded.
    EXPECT_EQ(window.Text3->text(), "0ABCDE");
    // Exactly one textChanged for the OK click; the earlier cancel click added none.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_NE(window.Text5->toPlainText(), codeBefore);
    // Only its own field.
    EXPECT_EQ(window.Text1->text(), "");
    EXPECT_EQ(window.Text4->text(), "");
}

TEST(ColourPicker, APickedColourBuildsTheSameCodeAsTheSwatchOfThatColour) {
    Form8 bySwatch;
    bySwatch.show();
    QTest::mouseClick(bySwatch.findChild<QPushButton*>("Command5"), Qt::LeftButton);  // FF0066
    ASSERT_EQ(bySwatch.BGC->text(), "FF0066");

    Form8 byPicker;
    byPicker.show();
    ChooserStandIn chooser(QColor(0xFF, 0x00, 0x66));
    QTest::mouseClick(picker(&byPicker, "PickBGC"), Qt::LeftButton);
    EXPECT_EQ(byPicker.BGC->text(), "FF0066");
    // The same field text must build the same code in Text4, whichever way it was set.
    EXPECT_EQ(byPicker.Text4->toPlainText(), bySwatch.Text4->toPlainText());
}

TEST(ColourPicker, OpensTheStandardDialogOnTheFieldsColour) {
    Form1 window;
    window.show();
    window.Text4->setText("00ff99");
    QColor shown;
    // The test relies on the click blocking while the modal dialog runs. The check is therefore
    // queued first as a zero-delay timer, which fires inside the dialog's event loop, where
    // activeModalWidget is the dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // An ASSERT inside the lambda leaves only the lambda, not the test.
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    QTest::mouseClick(picker(&window, "PickText4"), Qt::LeftButton);
    // shown was read inside the dialog: the lower-case "00ff99" opened it on 0x00FF99.
    EXPECT_EQ(shown, QColor(0x00, 0xFF, 0x99));
    EXPECT_EQ(window.Text4->text(), "123456");

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        // Rejecting after changing the colour must leave the field as the earlier accept set it.
        dialog->reject();
    });
    QTest::mouseClick(picker(&window, "PickText4"), Qt::LeftButton);
    EXPECT_EQ(window.Text4->text(), "123456");
}

TEST(ColourPicker, SitsRightOfEachSwatchRowWithoutCoveringAnything) {
    Form1 main;
    Form8 tables;
    Form9 scrollBars;
    // Each window lists its picker buttons; Form1's are looked up under its central widget.
    const std::pair<QWidget*, std::vector<const char*>> windows[] = {
        {main.centralWidget(), {"PickBGC", "PickText2", "PickText3", "PickText4"}},
        {&tables, {"PickBGC", "PickText2"}},
        {&scrollBars, {"PickText1", "PickText2", "PickText3", "PickText4"}},
    };
    for (const auto& [window, names] : windows) {
        for (const char* name : names) {
            QToolButton* button = picker(window, name);
            ASSERT_NE(button, nullptr);
            // mid(4) drops "Pick", so "PickBGC" finds the field "BGC".
            const QString field = QString(name).mid(4);
            // At 15 twips a pixel, 105 twips is 7, 11 * 120 is 88 and 135 is 9. The button's left
            // edge is therefore fieldRight + 1 + 7 + 88 + 9 + 2, at the field's top, and the
            // button is 16 by 17 pixels.
            const QRect fieldRect = window->findChild<QLineEdit*>(field)->geometry();
            // Two pixels right of the last square (field right + 105 + 11 * 120 + 135 twips).
            EXPECT_EQ(button->geometry(),
                      QRect(fieldRect.right() + 1 + 7 + 88 + 9 + 2, fieldRect.top(), 16, 17))
                << name;
            EXPECT_EQ(button->text(), "...");
            EXPECT_TRUE(window->rect().contains(button->geometry())) << name;
            // Only direct children are compared, the siblings the button could overlap. The button
            // must also lie wholly inside the window's rect.
            for (QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == button) continue;
                EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                    << name << " covers " << other->objectName().toStdString();
            }
        }
    }
}

// A click where the user sees a swatch: on the coloured square, on the one pixel where the
// square overlaps its box, and on the box, each through whatever widget is there.
TEST(SwatchRow, AClickAnywhereOnASwatchPicksItsColour) {
    Form8 window;
    window.show();
    const QRect field = window.BGC->geometry();
    const int rowLeft = field.right() + 1 + 7;  // 105 twips right of the field
    struct Case {
        int swatch;
        int y;  // from the row's top: squares 0 to 8, boxes 8 to 16
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "000000"},  {0, 4, "000000"},  {3, 1, "FF0066"},  {3, 7, "FF0066"},
        {3, 8, "FF0066"},  {3, 12, "FF0066"}, {11, 2, "999999"}, {11, 15, "999999"},
        {10, 6, "CC00CC"}, {6, 0, "00FF00"},
    };
    for (const Case& c : cases) {
        // Clearing first makes each case's text come from its own click alone.
        window.BGC->clear();
        // Swatches are 8 pixels apart (120 twips), so +4 aims at the middle of swatch c.swatch. A
        // y from 0 to 7 hits the square, above 8 hits the box, and y 8 is the pixel they share.
        const QPoint at(rowLeft + 8 * c.swatch + 4, field.top() + c.y);
        // childAt finds whichever widget draws at that point, square or box, so the click goes
        // through the same widget a user would hit.
        QWidget* target = window.childAt(at);
        ASSERT_NE(target, nullptr) << c.swatch << " at " << c.y;
        // mapFrom turns the window point into the target's own coordinates, since mouseClick takes
        // a local position.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
        EXPECT_EQ(window.BGC->text(), c.text) << c.swatch << " at " << c.y;
        // The border field must stay empty: a background swatch writes only BGC.
        EXPECT_EQ(window.Text2->text(), "");
    }
    // Pressed on one square and let go on another: no click, as with buttons.
    window.BGC->clear();
    QWidget* squares = window.childAt(rowLeft + 4, field.top() + 2);
    // The press is at x 4 (swatch 0) and the release at 8 * 5 + 4 = 44 (swatch 5), both in the
    // squares widget's own coordinates.
    QTest::mousePress(squares, Qt::LeftButton, {}, QPoint(4, 2));
    QTest::mouseRelease(squares, Qt::LeftButton, {}, QPoint(8 * 5 + 4, 2));
    EXPECT_EQ(window.BGC->text(), "");
}

class SwatchRowKeys : public ::testing::Test {
  protected:
    // Activates the window and waits, so key events reach the focus widget. Focus starts on BGC,
    // the field just before the background row.
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.BGC->setFocus();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Sends each key to whatever holds focus at that moment, so a test follows focus as a
        // user's keyboard would.
        QTest::keyClick(focused(), key, modifiers);
    }
    QPushButton* swatch(int k) const { return window.backgroundSwatches->button(k); }

    Form8 window;
};

TEST_F(SwatchRowKeys, TheRowIsOneTabStopWalkedWithTheArrows) {
    // From BGC, Tab enters the row once, then moves to its picker and on to Text1: the swatches
    // make one stop, not twelve.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), swatch(0));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window.backgroundSwatches->picker());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window.Text1);

    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), swatch(0));
    // Left at swatch 0 and Right at swatch 11 stay put. Down and Up move as Right and Left do, and
    // Home and End jump to 0 and 11.
    const std::pair<Qt::Key, int> moves[] = {
        {Qt::Key_Left, 0},   {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
        {Qt::Key_Down, 3},   {Qt::Key_Up, 2},    {Qt::Key_End, 11},
        {Qt::Key_Right, 11}, {Qt::Key_Home, 0},  {Qt::Key_Right, 1},
    };
    for (const auto& [key, to] : moves) {
        press(key);
        EXPECT_EQ(focused(), swatch(to)) << to;
    }
    // Moving picks nothing.
    EXPECT_EQ(window.BGC->text(), "");
    // The row is reached again where it was left, from either side.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window.backgroundSwatches->picker());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    // Swatch 1 is the last one the arrows reached.
    EXPECT_EQ(focused(), swatch(1));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), window.BGC);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), swatch(1));
    // A click makes its swatch the row's stop too.
    QTest::mouseClick(swatch(7), Qt::LeftButton);
    // The click on swatch 7 moves the row's stop there; focus is then put back on BGC so the row
    // is entered afresh.
    window.BGC->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), swatch(7));
    // Each row keeps its own.
    window.Text2->setFocus();
    press(Qt::Key_Tab);
    // Text2 comes just before the border row, which still starts at 0 although the background
    // row's stop is now 7.
    EXPECT_EQ(focused(), window.borderSwatches->button(0));
}

TEST_F(SwatchRowKeys, SpaceOrEnterPicksTheFocusedColour) {
    const struct {
        int swatch;
        Qt::Key key;
        const char* text;
    } cases[] = {
        {3, Qt::Key_Space, "FF0066"},
        {11, Qt::Key_Return, "999999"},
        {0, Qt::Key_Enter, "000000"},
    };
    for (const auto& c : cases) {
        // Resetting to "abc" each time ensures the colour text can only come from the key.
        window.BGC->setText("abc");
        swatch(c.swatch)->setFocus();
        press(c.key);
        EXPECT_EQ(window.BGC->text(), c.text) << c.swatch;
        EXPECT_EQ(focused(), swatch(c.swatch));  // nothing else took the key
    }
    EXPECT_TRUE(window.isVisible());
    // Escape is the window's: it closes as the close button does.
    press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SwatchRowKeys, TheFocusedSwatchIsOutlined) {
    const QRect field = window.BGC->geometry();
    const int rowLeft = field.right() + 1 + 7;
    // Grabs the window on every call, so each check sees the focus state at that moment; x uses
    // the same 8-pixel pitch from rowLeft.
    auto pixel = [&](int k, int x, int y) {
        return window.grab().toImage().pixelColor(rowLeft + 8 * k + x, field.top() + y);
    };
    // Unfocused, each corner shows its square's own colour.
    EXPECT_EQ(pixel(3, 0, 0), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(pixel(3, 1, 1), QColor(0xFF, 0x80, 0x80));
    // Focus draws a black outer pixel with a white one inside it, while the centre (4,4) keeps the
    // square's colour. The neighbouring swatch 4 is untouched.
    swatch(3)->setFocus();
    // Black round white: it shows on the black and on the white swatch alike.
    EXPECT_EQ(pixel(3, 0, 0), QColor(Qt::black));
    EXPECT_EQ(pixel(3, 1, 1), QColor(Qt::white));
    EXPECT_EQ(pixel(3, 4, 4), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(pixel(4, 1, 1), QColor(0xFF, 0x80, 0x00));
    // Right carries the outline with the focus to swatch 4 and restores swatch 3.
    press(Qt::Key_Right);
    EXPECT_EQ(pixel(3, 1, 1), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(pixel(4, 1, 1), QColor(Qt::white));
    // Focus leaving the row removes the outline.
    window.BGC->setFocus();
    EXPECT_EQ(pixel(4, 1, 1), QColor(0xFF, 0x80, 0x00));
}

}  // namespace
}  // namespace quillbrook
