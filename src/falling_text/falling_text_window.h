#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "common/contrast.h"
#include "ui/code_box.h"
#include "ui/controls.h"

namespace quillbrook {

namespace ui {
class ReadabilityNote;
}

// Form11, "Falling Text Editor": the text to fall, its size and colour, a list of special
// characters to add, and the code, rebuilt on every change.
class Form11 : public QWidget {
    Q_OBJECT
  public:
    // colourIndex belongs to the caller so that the colour chosen last survives closing the
    // window; it picks the option shown selected and the colour written.
    explicit Form11(int& colourIndex, QWidget* parent = nullptr);

    void generate();
    // The background the text falls over: the main window's.
    void setPageBackground(const FieldColour& background);

    QLabel *Label1, *Label2, *Label3, *Label4;
    QLabel* Label5;         // hidden: the text wrapped in <big> by the last big-letter run
    QPlainTextEdit* Text1;  // the text to fall
    ui::CodeBox* Text2;     // the code
    ui::CheckBox* Check1;   // "Big"
    QLineEdit* Text3;       // how many <big> wrappers
    std::array<QRadioButton*, 5> Option1{};
    QListWidget* List1;  // entity names
    QListWidget* List2;  // what each name stands for, row for row
    QLabel* sizeNote;    // shown while a size above the limit counts as the limit

    // Shown while the colour is hard to read on the page.
    ui::ReadabilityNote* readabilityNote;
    int& colourIndex;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseColour(int index);
    void checkReadability();
    void appendSelectedEntity();

    FieldColour pageBackground;
};

}  // namespace quillbrook
