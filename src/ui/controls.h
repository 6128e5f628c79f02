#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <string>

// Window and control helpers shared by every window. Geometry is given in twips, as the
// layouts were drawn: 15 twips make one pixel at 96 dpi.
namespace quillbrook::ui {

constexpr int px(int twips) { return (twips + 7) / 15; }

void place(QWidget* widget, int left, int top, int width, int height);

enum class Placement { Centred, SystemDefault };
enum class Maximise { No, Yes };

// Caption, fixed client size (twips) and title-bar buttons of a top-level window. Every window
// but the main one closes on Escape and presses its default button on Enter (ui/window_keys.h).
void setUpWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips,
                 Placement placement = Placement::Centred, Maximise maximise = Maximise::No);

void centreOnScreen(QWidget* window);

// Makes room for captions a font draws wider than the layout allows: each label, button,
// check box or option whose caption does not fit grows to fit it, the controls to its right in
// its row move along, and the window grows to match. With the font the layouts were drawn
// for (ui::isLayoutFont) nothing moves. setUpWindow has it done when the window is first
// shown.
void fitCaptions(QWidget* window);

// A check box holding 0 (cleared), 1 (ticked) or 2 (greyed, only ever set from a file).
// A click moves between 0 and 1; a greyed box becomes ticked.
class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;
    int value() const;
    void setValue(int value);

  protected:
    void nextCheckState() override;
};

// Control factories: each names the control (objectName) as the window's code does and
// places it in twips.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, int height);
// Where a caption stands, in twips: from left for width, at the drawn top and height, or with
// kBesideField centred on its field's height, wrapping onto a second line rather than being cut
// off.
inline constexpr int kBesideField = -1;
struct CaptionPlace {
    int left;
    int width;
    int top = kBesideField;
    int height = 255;
};

// The one way a window puts a caption by a field (or by nothing, as "px" after a box). The
// label is named as the window's code names it, or else "label:" and its text. It stays below
// its field, which becomes its buddy (Alt and assistive tools reach the field through it) and,
// unless it is a button that names itself, takes the caption less a closing colon as its
// accessible name.
QLabel* addCaption(QWidget* parent, const QString& text, QWidget* field, CaptionPlace place,
                   const char* name = nullptr);
// Gives a field the name assistive tools read for it; an editable combo's own text field,
// which is what holds the focus, takes the same name.
void nameField(QWidget* field, const QString& name);
// Widens a one-line label whose caption the window's face draws wider than the drawn width.
void widenToFit(QLabel* label);
// Single-line fields, also the combos' own, take texts up to kLongestFieldText whole.
QLineEdit* addLineEdit(QWidget* parent, const char* name, int left, int top, int width, int height);
// An editable drop-down combo with its list; the text starts as given (which need not be in
// the list). The wheel changes it only while it has the focus (see wheelOnlyWhenFocused).
QComboBox* addCombo(QWidget* parent, const char* name, const QStringList& items,
                    const QString& text, int left, int top, int width, int height);
// A closed combo under a passing wheel keeps its value: only one that has the keyboard focus
// (from a click or Tab, never from the wheel) turns. The wheel goes on to the window.
void wheelOnlyWhenFocused(QComboBox* combo);
// A multi-line text box for typing in, with a vertical scroll bar, word-wrapped like the
// original boxes. Boxes that show generated code are CodeBox (ui/code_box.h).
QPlainTextEdit* addTextBox(QWidget* parent, const char* name, int left, int top, int width,
                           int height);
// The text of a box as typed: no-break spaces and line separators as they are, paragraph
// breaks as line feeds (toPlainText() would turn the first into spaces, the second into breaks).
QString typedText(const QPlainTextEdit* box);
// A caption that shows text exactly as given: Qt takes "&" in a caption as a shortcut mark.
QString literalCaption(const QString& text);
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                       int width, int height);
CheckBox* addCheckBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                      int width, int height);
QRadioButton* addOption(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height);

// Shows the single instance held in slot: creates it with make() when there is none (it is
// deleted when closed), otherwise leaves it as it is and brings it to the front.
template <class Window, class Make>
Window* showSingle(QPointer<Window>& slot, Make make) {
    if (slot.isNull()) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace quillbrook::ui
