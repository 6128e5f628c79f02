#pragma once

#include <QLabel>
#include <QWidget>

#include "ui/code_box.h"

namespace quillbrook {

// Form12, "Get Rid of Blog": the two codes that together hide the blog section.
class Form12 : public QWidget {
    Q_OBJECT
  public:
    explicit Form12(QWidget* parent = nullptr);
    // Puts the code for the window's kind of page (ui::pageKindOf) in its boxes.
    void generate();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    ui::CodeBox* Text1;  // step 1 code
    ui::CodeBox* Text2;  // step 2 code
};

// Form13, "Hide Contact Box".
class Form13 : public QWidget {
    Q_OBJECT
  public:
    explicit Form13(QWidget* parent = nullptr);
    // Puts the code for the window's kind of page (ui::pageKindOf) in its boxes.
    void generate();

    QLabel* Label1;
    ui::CodeBox* Text1;
};

// Form14, "Hide MySpace URL Table".
class Form14 : public QWidget {
    Q_OBJECT
  public:
    explicit Form14(QWidget* parent = nullptr);
    // Puts the code for the window's kind of page (ui::pageKindOf) in its boxes.
    void generate();

    QLabel* Label1;
    ui::CodeBox* Text1;
};

// The modal "Contact Box" message that points to the site's contact tables page.
void showContactBoxMessage(QWidget* parent);

}  // namespace quillbrook
