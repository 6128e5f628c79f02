#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "ui/code_box.h"

namespace quillbrook {

// Form6, "Cursor": turns a cursor number from the catalogue into the page's cursor code.
class Form6 : public QWidget {
    Q_OBJECT
  public:
    explicit Form6(QWidget* parent = nullptr);

    QLabel* Label1;      // the instruction, with the number box set into it
    QLineEdit* Text1;    // cursor number
    ui::CodeBox* Text2;  // output
    QLabel* Label2;

  private:
    void Text1Change();
};

}  // namespace quillbrook
