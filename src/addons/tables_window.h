#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "common/contrast.h"
#include "ui/code_box.h"

namespace quillbrook {

class ColourSwatchPalette;
namespace ui {
class ReadabilityNote;
}

// Form8, "Tables": the style block for the profile's nested tables, rebuilt on every change.
class Form8 : public QWidget {
    Q_OBJECT
  public:
    explicit Form8(QWidget* parent = nullptr);

    void generate();
    // The main window's page text, which stands on these tables.
    void setPageText(const TextLook& text);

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
    ui::ReadabilityNote* readabilityNote;     // shown while the page text is hard to read on BGC

  private:
    void checkReadability();
    TextLook pageText;
};

}  // namespace quillbrook
