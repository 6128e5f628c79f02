#pragma once

#include <QLineEdit>
#include <QWidget>

#include "ui/code_box.h"

namespace quillbrook {

// Form7, "Add Image": a picture with an optional size and link. The code box stays empty
// until the first field changes.
class Form7 : public QWidget {
    Q_OBJECT
  public:
    explicit Form7(QWidget* parent = nullptr);

    void generate();

    QLineEdit* Text1;    // Image URL
    QLineEdit* Text2;    // Height
    QLineEdit* Text3;    // Width
    QLineEdit* Text4;    // Link
    ui::CodeBox* Text5;  // the code
};

}  // namespace quillbrook
