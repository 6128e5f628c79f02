#pragma once

#include <QColor>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QToolButton>
#include <QVector>
#include <functional>
#include <optional>

namespace quillbrook {

// A row of twelve colour swatches to the right of one colour field, then a "..." button that
// offers any colour. A click on a swatch, or OK in the colour dialog, replaces the field's whole
// text with six upper-case hex digits, which raises the field's textChanged just as typing does.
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

  private:
    void pick(QLineEdit* field, const QString& fieldLabel);

    QVector<QPushButton*> buttons_;
    QToolButton* picker_ = nullptr;
};

}  // namespace quillbrook
