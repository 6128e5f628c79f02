#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "friends/friend_grid.h"
#include "ui/code_box.h"

namespace quillbrook {

// Form10, "Friend Editor": lays out up to 25 friends in a grid and writes the friend list
// code. The slots and the selected slot belong to the caller and outlive the window.
class Form10 : public QWidget {
    Q_OBJECT
  public:
    explicit Form10(HeldFriends& held, QWidget* parent = nullptr);

    // Shows the buttons of the chosen grid and hides all others.
    void setupfriends();
    // Rebuilds the code in Text4 from the slots and the grid's texts.
    void generate();

    // The slots held with the texts of the rows, friends-per-row and View-All boxes.
    FriendGrid grid() const;
    // Takes over the whole grid, as loading a list does: slots, texts and button captions.
    void showGrid(const FriendGrid& shown);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QComboBox* Combo1;                                      // rows
    QComboBox* Combo2;                                      // friends per row
    std::array<QPushButton*, kFriendSlotCount> Command1{};  // "Edit Friend", one per slot
    QLineEdit* Text1;                                       // name
    QLineEdit* Text2;                                       // profile URL
    QLineEdit* Text3;                                       // image URL
    QLineEdit* Text5;                                       // path to save to
    QLineEdit* Text6;                                       // path to load from
    QLineEdit* Text7;                                       // View-All link
    QPushButton* Command2;                                  // "Save Friend"
    QPushButton* Command3;                                  // "Save List As"
    QPushButton* Command4;                                  // "Load List"
    ui::CodeBox* Text4;                                     // the code

  private:
    void editFriend(int index);
    void saveFriend();
    void saveList();
    void loadList();
    void loadListFrom(const std::string& path);
    void showEditPanel(bool shown);
    void showError(const std::string& reason);

    HeldFriends& held_;
};

}  // namespace quillbrook
