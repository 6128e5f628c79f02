#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QVector>

namespace quillbrook {

// A row of twelve colour swatches to the right of one colour field. A click on a swatch
// replaces the field's whole text, which raises the field's textChanged just as typing does.
class ColorSwatchPalette : public QObject {
    Q_OBJECT
  public:
    // Buttons are named "Command<firstButton + k>"; fieldLabel names them for tooltips and
    // assistive technology ("Background Color FF0066").
    ColorSwatchPalette(QLineEdit* field, int firstButton, const QString& fieldLabel);

    QPushButton* button(int swatch) const { return buttons_.at(swatch); }

  private:
    QVector<QPushButton*> buttons_;
};

}  // namespace quillbrook
