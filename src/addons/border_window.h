#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "ui/code_box.h"

namespace quillbrook {

// Form15, "Border": a solid page border of a chosen thickness and colour.
class Form15 : public QWidget {
    Q_OBJECT
  public:
    explicit Form15(QWidget* parent = nullptr);

    void generate();

    std::array<QRadioButton*, 5> Option1{};  // White, Black, Blue, Green, Red
    QLineEdit* Text1;                        // thickness
    ui::CodeBox* Text2;                      // output
    QLabel* Label3;                          // hidden: the caption of the colour last chosen
    QLabel* Label4;

  private:
    void Option1Click(std::size_t index);
};

}  // namespace quillbrook
