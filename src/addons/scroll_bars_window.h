#pragma once

#include <QLineEdit>
#include <QWidget>
#include <array>

#include "ui/code_box.h"

namespace quillbrook {

class ColourSwatchPalette;
namespace ui {
class ReadabilityNote;
}

// Form9, "Scroll Bars": the page's scroll bar colours, rebuilt on every change.
class Form9 : public QWidget {
    Q_OBJECT
  public:
    explicit Form9(QWidget* parent = nullptr);

    void generate();

    QLineEdit* Text1;    // Track Color
    QLineEdit* Text2;    // Outline Color
    QLineEdit* Text3;    // Face Color
    QLineEdit* Text4;    // Arrow Color
    ui::CodeBox* Text5;  // the code
    // Rows top to bottom; their buttons run Command2..Command49.
    std::array<ColourSwatchPalette*, 4> palettes{};
    ui::ReadabilityNote* readabilityNote;  // shown while Face Color is hard to see on Track Color
};

}  // namespace quillbrook
