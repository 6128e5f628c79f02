#pragma once

#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QToolButton>
#include <QVector>
#include <functional>
#include <optional>

namespace quillbrook {

// A row of twelve colour swatches to the right of one colour field, then a "..." button that
// offers any colour. A click on a swatch (its coloured square or the box under it), or OK in
// the colour dialog, replaces the field's whole text with six upper-case hex digits, which
// raises the field's textChanged just as typing does.
//
// From the keyboard the row is one Tab stop: the arrow keys, Home and End move along it, Space
// or Enter picks the focused swatch, which is outlined. The "..." button is a stop of its own.
class ColourSwatchPalette : public QObject {
    Q_OBJECT
  public:
    // Buttons are named "Command<firstButton + k>"; fieldLabel names them for tooltips and
    // assistive technology ("Background Color FF0066").
    ColourSwatchPalette(QLineEdit* field, int firstButton, const QString& fieldLabel);

    QPushButton* button(int swatch) const { return buttons_.at(swatch); }
    // The "..." button, named "Pick" and the field's name ("PickBGC").
    QToolButton* picker() const { return picker_; }

    // Asks for a colour starting from initial (invalid when the field holds none); nothing
    // means Cancel. The standard colour dialog unless a test has put a stand-in here; an empty
    // function puts the dialog back.
    using ColourChooser = std::function<std::optional<QColor>(
        const QColor& initial, QWidget* parent, const QString& title)>;
    static void setColourChooser(ColourChooser chooser);

    // The colour a field's text names: six hex digits with or without "#", or a colour name;
    // invalid otherwise.
    static QColor colourOf(const QString& text);
    // Six upper-case hex digits, as the swatches write colours.
    static QString hexText(const QColor& colour);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pick(QLineEdit* field, const QString& fieldLabel);
    void makeTabStop(int swatch);
    // Arrows, Home, End and Enter, unmodified: the keys the row answers itself.
    static bool isRowKey(const QKeyEvent& key);
    void handleKey(int swatch, const QKeyEvent& key);

    QVector<QPushButton*> buttons_;
    QWidget* squares_ = nullptr;
    QToolButton* picker_ = nullptr;
    int current_ = 0;  // the swatch Tab reaches: the one last focused
};

}  // namespace quillbrook
