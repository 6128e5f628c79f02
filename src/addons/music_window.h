#pragma once

#include <QLineEdit>
#include <QWidget>

#include "ui/code_box.h"
#include "ui/controls.h"

namespace quillbrook {

// Form5, "Add Music": an embedded player for a sound file, rebuilt on every change.
class Form5 : public QWidget {
    Q_OBJECT
  public:
    explicit Form5(QWidget* parent = nullptr);

    void generate();

    QLineEdit* Text1;      // Music URL
    ui::CheckBox* Check1;  // Auto Play
    ui::CheckBox* Check2;  // Loop
    ui::CheckBox* Check3;  // Hidden
    ui::CodeBox* Text2;    // the code
};

}  // namespace quillbrook
