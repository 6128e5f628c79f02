#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "import/code_reader.h"
#include "ui/code_box.h"

namespace quillbrook {

// Form16, "Open Code": the user pastes code from a profile; "Open" reads it back into the
// windows that made it and lists what was found and what was not recognised.
class Form16 : public QWidget {
    Q_OBJECT
  public:
    // openPiece puts one piece's fields into its window and says, in a line for the list,
    // what it did. code is the piece's text.
    using OpenPiece = std::function<QString(const ReadPiece& piece, const std::string& code)>;

    explicit Form16(OpenPiece openPiece, QWidget* parent = nullptr);

    void open();

    QLabel* Label1;
    ui::CodeBox* Text1;     // the pasted code
    QPushButton* Command1;  // "Open"
    QLabel* Label2;
    QListWidget* List1;  // what was found

  private:
    OpenPiece openPiece_;
};

}  // namespace quillbrook
