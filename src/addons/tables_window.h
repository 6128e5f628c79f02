#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/code_box.h"

namespace quillbrook {

class ColourSwatchPalette;

// Form8, "Tables": the style block for the profile's nested tables, rebuilt on every change.
class Form8 : public QWidget {
    Q_OBJECT
  public:
    explicit Form8(QWidget* parent = nullptr);

    void generate();

    QLineEdit* BGC;                           // Background Color
    QLineEdit* Text1;                         // Opacity (%)
    QLineEdit* Text3;                         // Background Image URL
    QComboBox* Combo2;                        // Background Image Position
    QComboBox* Combo3;                        // Image Tiled
    QLineEdit* Text2;                         // Border Color
    QComboBox* Combo1;                        // Border Style
    QLineEdit* Text5;                         // Border Thickness (px)
    ui::CodeBox* Text4;                       // the code
    ColourSwatchPalette* backgroundSwatches;  // Command2..Command13, bound to BGC
    ColourSwatchPalette* borderSwatches;      // Command14..Command25, bound to Text2
};

}  // namespace quillbrook
