#include "friends/friend_editor_window.h"

#include <QFile>
#include <QMessageBox>
#include <QSignalBlocker>
#include <algorithm>

#include "friends/friend_fields.h"
#include "friends/friend_list_code.h"
#include "friends/friend_list_file.h"
#include "settings_files/settings_file.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"
#include "ui/file_drops.h"
#include "ui/page_line.h"

namespace quillbrook {
namespace {

const QString kEditFriend = QStringLiteral("Edit Friend");

QString qt(const std::optional<std::string>& field) {
    return QString::fromStdString(shownText(field));
}

}  // namespace

Form10::Form10(HeldFriends& held, QWidget* parent) : QWidget(parent), held_(held) {
    setObjectName("Form10");
    ui::setUpWindow(this, "Friend Editor", 7020, 7845 + ui::kCopyRowTwips);

    const FieldTable<FriendGrid> fields = friendGridFields();
    const std::span<const FriendSlotField> slotFields = friendSlotFields();

    // One sentence: "I want [2] Rows with [4] Friends in each row".
    Label1 = ui::addLabel(this, "Label1", "I want", 1440, 360, 1215, 255);
    Combo1 = ui::addCombo(this, fieldNamed(fields, "Combo1"), 2040, 360, 615, 315);
    Label2 = ui::addLabel(this, "Label2", "Rows with ", 2760, 360, 1215, 255);
    Combo2 = ui::addCombo(this, fieldNamed(fields, "Combo2"), 3600, 360, 615, 315);
    Label3 = ui::addLabel(this, "Label3", ui::captionOf(fields, "Combo2"), 4320, 360, 1455, 255);

    // Columns of buttons are positions within a row, so the buttons look like the grid.
    for (int i = 0; i < kFriendSlotCount; ++i) {
        const QString name = QStringLiteral("Command1(%1)").arg(i);
        Command1[i] = ui::addButton(this, name.toLatin1().constData(), kEditFriend,
                                    240 + 1320 * (i / kFriendGridSide),
                                    960 + 480 * (i % kFriendGridSide), 1215, 375);
        Command1[i]->hide();
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { editFriend(i); });
    }
    // Tab reads the grid as it stands, row by row.
    QWidget* previous = Combo2;
    for (int row = 0; row < kFriendGridSide; ++row) {
        for (int column = 0; column < kFriendSlotCount / kFriendGridSide; ++column) {
            QWidget* button = Command1[column * kFriendGridSide + row];
            setTabOrder(previous, button);
            previous = button;
        }
    }

    Text1 = ui::addLineEdit(this, "Text1", 2400, 3600, 1455, 285);
    Label4 = ui::addCaption(this, ui::captionOf(slotFields[0]), Text1, {240, 1215, 3600}, "Label4");
    Text2 = ui::addLineEdit(this, "Text2", 2400, 3960, 4335, 285);
    Label5 = ui::addCaption(this, ui::captionOf(slotFields[1]), Text2, {240, 2055, 3960}, "Label5");
    Text3 = ui::addLineEdit(this, "Text3", 2400, 4320, 4335, 285);
    Label6 = ui::addCaption(this, ui::captionOf(slotFields[2]), Text3, {240, 2055, 4320}, "Label6");
    Command3 = ui::addButton(this, "Command3", "Save List As", 240, 4920, 1215, 255);
    Text5 = ui::addLineEdit(this, "Text5", 1560, 4920, 1215, 285);
    Command2 = ui::addButton(this, "Command2", "Save Friend", 5520, 4920, 1215, 495);
    Command4 = ui::addButton(this, "Command4", "Load List", 240, 5280, 1215, 255);
    Text6 = ui::addLineEdit(this, "Text6", 1560, 5280, 1215, 285);
    Text7 = ui::addLineEdit(this, "Text7", 2880, 5280, 2535, 285);
    Label7 = ui::addCaption(this, ui::captionOf(fields, "Text7"), Text7, {2880, 1935, 4920, 495},
                            "Label7");
    Label7->setWordWrap(true);
    Label8 = ui::addLabel(this, "Label8",
                          "Put this code at the very end of the About Me section. Everything "
                          "after this code will not show up in your profile.",
                          240, 5640, 6615, 495);
    Label8->setWordWrap(true);
    Text4 = ui::addCodeBox(this, "Text4", 120, 6120, 6735, 1575);
    ui::addCopyButton(this, Text4, 7845);

    Text5->setAccessibleName("Path to save the list to");
    Text6->setAccessibleName("Path to load a list from");
    Text4->setAccessibleName("Friend list code");
    // The combos stand in a sentence; each is read by the words after it.
    Label2->setBuddy(Combo1);
    Label3->setBuddy(Combo2);
    ui::nameField(Combo1, ui::captionOf(fields, "Combo1"));
    ui::nameField(Combo2, ui::captionOf(fields, "Combo2"));
    showEditPanel(false);

    // A pick from the list and a typed text both rebuild the buttons and the code.
    for (QComboBox* combo : {Combo1, Combo2}) {
        auto rebuild = [this] {
            setupfriends();
            generate();
        };
        connect(combo, &QComboBox::activated, this, rebuild);
        connect(combo, &QComboBox::editTextChanged, this, rebuild);
    }
    connect(Text7, &QLineEdit::textChanged, this, &Form10::generate);
    connect(Command2, &QPushButton::clicked, this, &Form10::saveFriend);
    connect(Command3, &QPushButton::clicked, this, &Form10::saveList);
    connect(Command4, &QPushButton::clicked, this, &Form10::loadList);

    setupfriends();
    generate();
    // A friend list file dropped from a file manager loads as "Load List" would load it.
    ui::acceptFileDrops(
        this, [](const QString&) { return true; },
        [this](const QString& path) { loadListFrom(QFile::encodeName(path).toStdString()); });
}

FriendGrid Form10::grid() const {
    FriendGrid g = ui::readFields(this, friendGridFields());
    g.friendSlots = held_.friendSlots;
    return g;
}

void Form10::setupfriends() {
    // Only the buttons that change are hidden or shown: hiding one that stays would move the
    // focus off it (a combo rebuilds the grid as Tab leaves it for the first button).
    const std::vector<int> shown =
        slotsShown(Combo1->currentText().toStdString(), Combo2->currentText().toStdString());
    for (int slot = 0; slot < kFriendSlotCount; ++slot) {
        Command1[slot]->setVisible(std::find(shown.begin(), shown.end(), slot) != shown.end());
    }
}

void Form10::generate() {
    const FriendGrid shown = grid();
    const bool today = ui::pageKindOf(this) == PageKind::Today;
    Text4->setPlainText(QString::fromStdString(today ? generateTodayFriendListCode(shown)
                                                     : generateFriendListCode(shown)));
    // Today's code hides only the page's own friend space, so it may go anywhere in About Me.
    Label8->setText(today ? "Put this code in the About Me section, after your own text. It "
                            "hides the page's own friend space and nothing else."
                          : "Put this code at the very end of the About Me section. Everything "
                            "after this code will not show up in your profile.");
}

void Form10::showEditPanel(bool shown) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label4, Label5, Label6, Text1, Text2, Text3, Command2}) {
        w->setVisible(shown);
    }
}

void Form10::editFriend(int index) {
    held_.selectedSlot = index;
    const FriendSlot& slot = held_.friendSlots[index];
    Text1->setText(qt(slot.name));
    Text2->setText(qt(slot.profileUrl));
    Text3->setText(qt(slot.imageUrl));
    showEditPanel(true);
    Text1->setFocus();
}

void Form10::saveFriend() {
    if (!held_.selectedSlot) return;
    const int index = *held_.selectedSlot;
    FriendSlot& slot = held_.friendSlots[index];
    slot.name = Text1->text().toStdString();
    slot.profileUrl = Text2->text().toStdString();
    slot.imageUrl = Text3->text().toStdString();
    Command1[index]->setText(ui::literalCaption(Text1->text()));
    showEditPanel(false);
    generate();
}

void Form10::saveList() {
    const std::string path = Text5->text().toStdString();
    if (auto why = saveFriendList(path, grid())) showError(cannotSaveMessage(path, *why));
}

void Form10::loadList() { loadListFrom(Text6->text().toStdString()); }

void Form10::loadListFrom(const std::string& path) {
    std::string error;
    const std::optional<LoadedFriendList> list = loadFriendList(path, error);
    if (!list) {
        showError(cannotLoadMessage(path, error));
        return;
    }
    FriendGrid loaded = grid();
    list->applyTo(loaded);
    showGrid(loaded);
}

void Form10::showGrid(const FriendGrid& shown) {
    held_.friendSlots = shown.friendSlots;
    {
        // Rebuilt once below, whether or not these texts change.
        const QSignalBlocker block1(Combo1), block2(Combo2), block7(Text7);
        ui::showFields(this, friendGridFields(), shown);
    }
    setupfriends();
    generate();
    // A slot a list leaves without a name keeps the caption of an empty slot.
    for (int i = 0; i < kFriendSlotCount; ++i) {
        const QString name = qt(held_.friendSlots[i].name);
        Command1[i]->setText(name.isEmpty() ? kEditFriend : ui::literalCaption(name));
    }
}

void Form10::showError(const std::string& reason) {
    // The reason itself, worded as the command line words it: a bare "Error" leaves the user
    // guessing.
    auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                                QString::fromStdString(reason), QMessageBox::Ok, this);
    box->setObjectName("ErrorBox");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

}  // namespace quillbrook
