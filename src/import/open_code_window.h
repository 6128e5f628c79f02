#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "import/code_reader.h"
#include "ui/code_box.h"

namespace quillbrook {

// Form16, "Open Code": the user pastes code from a profile, or opens or drops a saved page;
// "Open" reads it back into the windows that made it and lists what was found and what was
// not recognised. Clicking a line of the list selects its code in the box.
class Form16 : public QWidget {
    Q_OBJECT
  public:
    // openPiece puts one piece's fields into its window and says, in a line for the list,
    // what it did. code is the piece's text.
    using OpenPiece = std::function<QString(const ReadPiece& piece, const std::string& code)>;
    // Asks which file to open; an empty path when the user cancels.
    using ChooseFile = std::function<QString(QWidget* parent)>;

    explicit Form16(OpenPiece openPiece, QWidget* parent = nullptr, ChooseFile chooseFile = {});

    void open();
    // Reads a saved page into the box, as "Open File..." and a dropped file do; a file that
    // cannot be read leaves the box as it was and says why in the list. True when read.
    bool openFile(const QString& path);
    // Puts text into the box, as if pasted.
    void showText(const QString& text);

    QLabel* Label1;
    ui::CodeBox* Text1;     // the pasted code
    QPushButton* Command2;  // "Open File..."
    QPushButton* Command1;  // "Open"
    QLabel* Label2;
    QListWidget* List1;  // what was found

  private:
    void showFinding(const QListWidgetItem* item);
    void keepListInView(const QList<QWidget*>& shownBefore);
    void say(const QString& line);

    OpenPiece openPiece_;
    ChooseFile chooseFile_;
};

}  // namespace quillbrook
