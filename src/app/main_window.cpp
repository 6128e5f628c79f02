/*
 * Builds the main window and connects it to every other window. The settings controls are laid out
 * in twips, and settings() and setSettings() read and write them through the page style field
 * table. Each edit of a control tells the preview the page changed and rechecks readability. Code
 * windows are registered through addCodeWindow into codeWindows_, and previewPieces() joins their
 * open code boxes with the page style code for the chosen page kind. That page kind is read from
 * the settings store when the menus are built and is changed only through setPageKind.
 */
#include "app/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <stdexcept>

#include "addons/border_window.h"
#include "addons/cursor_window.h"
#include "addons/music_window.h"
#include "addons/picture_window.h"
#include "addons/scroll_bars_window.h"
#include "addons/tables_window.h"
#include "app/code_window.h"
#include "common/version.h"
#include "falling_text/falling_text_window.h"
#include "fixed_snippets/fixed_snippet_windows.h"
#include "friends/friend_editor_window.h"
#include "generators/friend_grid_values.h"
#include "import/code_reader.h"
#include "import/open_code_window.h"
#include "preview/page_background.h"
#include "settings_files/file_browser_window.h"
#include "settings_files/settings_file.h"
#include "style/page_style_contrast.h"
#include "style/page_style_fields.h"
#include "themes/theme_window.h"
#include "ui/colour_swatch_palette.h"
#include "ui/field_controls.h"
#include "ui/file_drops.h"
#include "ui/readability_note.h"

namespace quillbrook {
namespace {

// Captions span 120 to 2025 (120 + 1905), so each field starts 15 units to the right of where its
// caption ends.
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1905;
constexpr int kFieldLeft = 2040;
// The client area as drawn, and the row it grows under "Get Code!" for the readability note.
constexpr int kClientWidth = 6510, kClientHeight = 7890;
// Used both for the extra window height and for the ReadabilityNote, so the note always fits the
// row added for it.
constexpr int kNoteLines = 1;

// What the page's text stands on where Background Color is empty: the windows write code for
// the 2006 page.
const std::string& pageBackground() { return profilePageBackground(PageKind::Classic); }

// Where the page choice is kept in the settings store, by its command-line name.
constexpr const char* kPageKindKey = "view/profilePage";

// A missing or unrecognised stored name falls back to the 2006 page.
PageKind storedPageKind() {
    const QString stored = QSettings().value(kPageKindKey).toString();
    for (const PageKind kind : kPageKinds) {
        if (stored == kPageKindNames[kind]) return kind;
    }
    return PageKind::Classic;
}

}  // namespace

// Uses the standard preview system; the other constructor lets a caller supply its own.
Form1::Form1(QWidget* parent) : Form1(PreviewSystem::standard(), parent) {}

// The preview's callback reads the settings controls, which exist only after buildSettingsControls
// has run in the body below.
Form1::Form1(PreviewSystem previewSystem, QWidget* parent)
    : QMainWindow(parent),
      preview(
          new PreviewProcess([this] { return previewPieces(); }, std::move(previewSystem), this)) {
    setObjectName("Form1");
    // The client grows by the note row, so the note under "Get Code!" has room without moving any
    // other control.
    const int height = kClientHeight + ui::noteRowTwips(kNoteLines);
    ui::setUpWindow(this, QString("Quillbrook V ") + kProgramVersion, kClientWidth, height);
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(ui::px(kClientWidth), ui::px(height));
    setCentralWidget(client);
    // This order matters: connectWindows uses the menu actions from buildMenus and the parent of
    // BGC from buildSettingsControls.
    buildSettingsControls(client);
    buildMenus();
    connectWindows();
    // A settings file dropped from a file manager loads as File > Load would load it.
    ui::acceptFileDrops(
        this, [](const QString& path) { return path.endsWith(".mys", Qt::CaseInsensitive); },
        [this](const QString& path) { openSettingsFile(path); });

    // The client area is fixed; the window is that plus its menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Sizes the window to the fixed client plus the menu bar before it is centred, so the centring
    // uses the final size.
    adjustSize();
    ui::centreOnScreen(this);
}

Form1::~Form1() {
    // Hide and delete the other windows while every window is still whole: hiding moves the
    // focus, and a combo box that loses it reports its text as chosen, which would otherwise
    // run a handler of a window already half destroyed.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Guarded pointers: if deleting one window also deletes another, the later entry reads as null
    // and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* child : children) {
        if (child->isWindow()) windows.append(child);
    }
    for (QWidget* window : windows) window->hide();
    hide();
    for (const QPointer<QWidget>& window : windows) delete window.data();
}

// Each row puts its caption and its field at the same top. The caption is linked to the field, and
// each colour row fills one of the four palettes slots.
void Form1::buildSettingsControls(QWidget* client) {
    auto heading = [&](const char* name, const char* text, int top) {
        QLabel* label = ui::addLabel(client, name, text, kLabelLeft, top, kLabelWidth, 255);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    };
    const FieldTable<PageStyleSettings> fields = pageStyleFields();
    auto rowCaption = [&](const QString& text, int top, QWidget* field) {
        ui::addCaption(client, text, field, {kLabelLeft, kLabelWidth, top});
    };
    auto colourRow = [&](QLineEdit*& field, const char* name, int top, int firstButton,
                         std::size_t palette) {
        const QString caption = ui::captionOf(fields, name);
        field = ui::addLineEdit(client, name, kFieldLeft, top, 1215, 285);
        rowCaption(caption, top, field);
        palettes[palette] = new ColourSwatchPalette(field, firstButton, caption);
    };
    auto comboRow = [&](QComboBox*& combo, const char* name, int top) {
        const auto& field = fieldNamed(fields, name);
        combo = ui::addCombo(client, field, kFieldLeft, top, 1815, 315);
        rowCaption(ui::captionOf(field), top, combo);
    };
    // A row of four check boxes under the row's caption; the boxes keep their own captions
    // as accessible names.
    auto checkRow = [&](int labelTop, int top, std::array<int, 4> numbers) {
        static const int kLefts[] = {2040, 2760, 3960, 4800};
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Check" + std::to_string(numbers[i]);
            // Box numbers are one-based, so Check7 goes into Check[6].
            Check[numbers[i] - 1] = ui::addCheckBox(
                client, name.c_str(), ui::captionOf(fields, name), kLefts[i], top, 1215, 255);
        }
        // The row caption comes from the first box's field entry and is attached to that box,
        // which is the leftmost one.
        const std::string first = "Check" + std::to_string(numbers[0]);
        rowCaption(QString::fromUtf8(fieldNamed(fields, first).row), labelTop,
                   Check[numbers[0] - 1]);
    };

    heading("Label1", "Background", 240);
    colourRow(BGC, "BGC", 600, 2, 0);
    Text1 = ui::addLineEdit(client, "Text1", kFieldLeft, 960, 3015, 285);
    rowCaption(ui::captionOf(fields, "Text1"), 960, Text1);
    comboRow(Combo1, "Combo1", 1320);
    comboRow(Combo2, "Combo2", 1680);
    comboRow(Combo3, "Combo3", 2040);

    heading("Label2", "Text", 2520);
    colourRow(Text2, "Text2", 2880, 14, 1);
    comboRow(Combo4, "Combo4", 3240);
    checkRow(3600, 3600, {1, 2, 3, 4});
    comboRow(Combo5, "Combo5", 3960);

    heading("Label3", "Links", 4320);
    colourRow(Text3, "Text3", 4680, 26, 2);
    colourRow(Text4, "Text4", 5040, 38, 3);
    comboRow(Combo6, "Combo6", 5400);
    comboRow(Combo7, "Combo7", 5760);
    // The link rows list their numbers in reverse, so Check8 and Check12 sit leftmost; the tab
    // order below follows that placement.
    checkRow(6120, 6120, {8, 7, 6, 5});
    // Here the caption top (6480) differs from the boxes' top (6360).
    checkRow(6480, 6360, {12, 11, 10, 9});
    comboRow(Combo8, "Combo8", 6840);
    // The combo moves up to 6720 after comboRow placed it, while its caption stays at 6840.
    Combo8->move(ui::px(kFieldLeft), ui::px(6720));

    Command1 = ui::addButton(client, "Command1", "Get Code!", 2520, 7200, 1215, 495);
    connect(Command1, &QPushButton::clicked, this, &Form1::showCode);
    // Starts at kClientHeight, which is inside the row the constructor added below the drawn
    // client area.
    readabilityNote = new ui::ReadabilityNote(client, kClientHeight, kNoteLines);

    // Tab order follows the rows top to bottom; the check rows go left to right.
    QWidget* previous = nullptr;
    // Each check row appears in its left-to-right placement, for example Check[7], Check[6],
    // Check[5], Check[4] for the row built from {8, 7, 6, 5}.
    const QList<QWidget*> order = {
        BGC,      Text1,    Combo1,    Combo2,    Combo3,   Text2,    Combo4, Check[0], Check[1],
        Check[2], Check[3], Combo5,    Text3,     Text4,    Combo6,   Combo7, Check[7], Check[6],
        Check[5], Check[4], Check[11], Check[10], Check[9], Check[8], Combo8, Command1};
    for (QWidget* w : order) {
        if (previous != nullptr) setTabOrder(previous, w);
        previous = w;
        if (w == BGC || w == Text2 || w == Text3 || w == Text4) {
            // A colour field's swatches follow the field.
            const std::size_t row = w == BGC ? 0 : w == Text2 ? 1 : w == Text3 ? 2 : 3;
            // The twelve swatch buttons come first, then the picker, before tabbing moves on to
            // the next row.
            for (int k = 0; k < 12; ++k) {
                setTabOrder(previous, palettes[row]->button(k));
                previous = palettes[row]->button(k);
            }
            setTabOrder(previous, palettes[row]->picker());
            previous = palettes[row]->picker();
        }
    }
}

// Creates the four menus and the View > Profile Page choice; the windows these items open are
// bound later in connectWindows.
void Form1::buildMenus() {
    auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    File = menuBar()->addMenu("&File");
    File->setObjectName("File");
    New = item(File, "New", "New");
    NewFromTheme = item(File, "NewFromTheme", "New from Theme...");
    Save = item(File, "Save", "Save");
    Load = item(File, "Load", "Load");
    OpenCode = item(File, "OpenCode", "Open Code...");
    Gcode = item(File, "Gcode", "Get Code");
    Exit = item(File, "Exit", "Exit");
    New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    More = menuBar()->addMenu("&More");
    More->setObjectName("More");
    Music = item(More, "Music", "Add Music");
    Mouse = item(More, "Mouse", "Change Mouse");
    Picture = item(More, "Picture", "Add a Picture");
    Tables = item(More, "Tables", "Edit Tables");
    Scroll = item(More, "Scroll", "Scroll Bars");
    Friends = item(More, "Friends", "Friend Editor");
    Border = item(More, "Border", "Border");
    Ftext = item(More, "Ftext", "Falling Text");
    CBox = item(More, "CBox", "Contact Box");

    Hide = menuBar()->addMenu("&Hide Things");
    Hide->setObjectName("Hide");
    Blog = item(Hide, "Blog", "Get rid of Blog");
    Contact = item(Hide, "Contact", "Contact Box");
    URL = item(Hide, "URL", "URL Table");

    URL->setEnabled(false);  // "URL Table" is never offered

    View = menuBar()->addMenu("&View");
    View->setObjectName("View");
    Preview = item(View, "Preview", "Profile Preview");
    Preview->setShortcut(Qt::Key_F5);
    connect(Preview, &QAction::triggered, preview, &PreviewProcess::show);

    ProfilePage = View->addMenu("Profile Page");
    ProfilePage->setObjectName("ProfilePage");
    // The group makes the two page choices exclusive, so checking one unchecks the other.
    auto* pages = new QActionGroup(ProfilePage);
    ClassicPage = item(ProfilePage, "ClassicPage", kPageKindCaptions[PageKind::Classic]);
    TodayPage = item(ProfilePage, "TodayPage", kPageKindCaptions[PageKind::Today]);
    for (QAction* choice : {ClassicPage, TodayPage}) {
        choice->setCheckable(true);
        pages->addAction(choice);
    }
    // The stored choice reaches the preview here, before any code window exists to follow it.
    pageKind_ = storedPageKind();
    (pageKind_ == PageKind::Today ? TodayPage : ClassicPage)->setChecked(true);
    preview->setPageKind(pageKind_);
    connect(ClassicPage, &QAction::triggered, this, [this] { setPageKind(PageKind::Classic); });
    connect(TodayPage, &QAction::triggered, this, [this] { setPageKind(PageKind::Today); });

    connect(New, &QAction::triggered, this, &Form1::newSettings);
    connect(Gcode, &QAction::triggered, this, &Form1::showCode);
    // Queued, so quit runs only after the menu's triggered handling has returned.
    connect(Exit, &QAction::triggered, qApp, &QApplication::quit, Qt::QueuedConnection);
}

// Only the windows passed to addCodeWindow feed previewPieces and follow the page kind. Save,
// Load, Open Code and the theme window are bound by bindWindow alone, and the contact box item
// only shows a message.
void Form1::connectWindows() {
    // The windows that show code: menu item, where the window is kept, how it is made, and
    // each code box with the generator whose code it holds.
    addCodeWindow(Music, form5, [this] { return new Form5(this); }, {{"music", &Form5::Text2}});
    addCodeWindow(Mouse, form6, [this] { return new Form6(this); }, {{"cursor", &Form6::Text2}});
    addCodeWindow(Picture, form7, [this] { return new Form7(this); }, {{"picture", &Form7::Text5}});
    addCodeWindow(Tables, form8,
                  [this] {
                      auto* window = new Form8(this);
                      // The Tables window gets the page text once, on creation; checkReadability
                      // keeps it current while it stays open.
                      window->setPageText(pageText(settings()));
                      return window;
                  },
                  {{"tables", &Form8::Text4}});
    addCodeWindow(Scroll, form9, [this] { return new Form9(this); },
                  {{"scroll-bars", &Form9::Text5}});
    // The reference points into codeWindows_, so it must be used before the next addCodeWindow
    // call: push_back may move the vector's elements.
    CodeWindow& friends =
        addCodeWindow(Friends, form10, [this] { return new Form10(heldFriends, this); },
                      {{"friends", &Form10::Text4}});
    // Slots the code does not show are left empty.
    friends.fill = [this](const ReadPiece& piece) {
        // Replaces the default fill: the friend window shows a grid built from the read fields
        // instead of having its controls set one by one.
        form10->showGrid(friendGridFrom(FieldValues({piece.fields.begin(), piece.fields.end()})));
    };
    addCodeWindow(Border, form15, [this] { return new Form15(this); },
                  {{"border", &Form15::Text2}});
    addCodeWindow(Ftext, form11,
                  [this] {
                      auto* window = new Form11(form11ColourIndex, this);
                      // Where Background Color is empty, the falling text is drawn against the
                      // 2006 page background.
                      window->setPageBackground(backgroundBehind(settings(), pageBackground()));
                      return window;
                  },
                  {{"falling-text", &Form11::Text2}});
    addCodeWindow(Blog, form12, [this] { return new Form12(this); },
                  {{"blog-step1", &Form12::Text1}, {"blog-step2", &Form12::Text2}});
    addCodeWindow(Contact, form13, [this] { return new Form13(this); },
                  {{"contact-box", &Form13::Text1}});
    addCodeWindow(URL, form14, [this] { return new Form14(this); },
                  {{"url-table", &Form14::Text1}});

    // Each of these windows still calls watchForPreview when opened, but it adds no piece to the
    // preview.
    bindWindow(Save, form3, [this] {
        return FileBrowserWindow::saveWindow([this] { return settings(); }, this);
    });
    bindWindow(Load, form4, [this] {
        return FileBrowserWindow::loadWindow([this](const PageStyleSettings& s) { setSettings(s); },
                                             this);
    });
    bindWindow(OpenCode, form16, [this] {
        return new Form16(
            [this](const ReadPiece& p, const std::string& code) { return openPiece(p, code); },
            this);
    });
    bindWindow(NewFromTheme, themeWindow, [this] {
        auto* window =
            new ThemeWindow([this] { return settings(); },
                            [this](const PageStyleSettings& s) { setSettings(s); }, this);
        window->addAction(Preview);  // F5 opens the preview from the list too
        return window;
    });
    connect(CBox, &QAction::triggered, this, [this] { showContactBoxMessage(this); });

    // The preview follows every settings field as it is edited; so do the readability notes,
    // here and in the windows whose code stands on the page.
    for (QWidget* control : ui::fieldControls(BGC->parentWidget(), pageStyleFields())) {
        // Text fields signal on each edit, combos on each text change, and check boxes on each
        // state change; any other control kind gets no connection.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textChanged, preview, &PreviewProcess::pageChanged);
            connect(edit, &QLineEdit::textChanged, this, &Form1::checkReadability);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            connect(combo, &QComboBox::currentTextChanged, preview, &PreviewProcess::pageChanged);
            connect(combo, &QComboBox::currentTextChanged, this, &Form1::checkReadability);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            connect(check, &QCheckBox::stateChanged, preview, &PreviewProcess::pageChanged);
            connect(check, &QCheckBox::stateChanged, this, &Form1::checkReadability);
        }
    }
}

// An unknown name throws. Every call happens while the constructor runs, so a misspelled generator
// name stops the program at startup rather than later.
const Generator* Form1::generatorFor(const char* name) {
    const Generator* generator = generatorNamed(name);
    if (generator == nullptr) throw std::logic_error(std::string("no generator ") + name);
    return generator;
}

// Triggering a menu item again can pass a window that is already watched; UniqueConnection keeps
// each box from being connected twice.
void Form1::watchForPreview(QObject* window) {
    // Opening, editing and closing a code window all change the preview.
    for (auto* box : window->findChildren<ui::CodeBox*>()) {
        connect(box, &ui::CodeBox::textChanged, preview, &PreviewProcess::pageChanged,
                Qt::UniqueConnection);
    }
    connect(window, &QObject::destroyed, preview, &PreviewProcess::pageChanged,
            Qt::UniqueConnection);
    preview->pageChanged();
}

// The Today page and the 2006 page have separate generators fed by the same settings.
std::string Form1::pageStyleCode() const {
    return pageKind_ == PageKind::Today ? generateTodayPageStyleCode(settings())
                                        : generatePageStyleCode(settings());
}

// Pieces are keyed by each generator's place on the current page kind. A window with two boxes,
// such as the blog window, adds two pieces; boxes that share a place overwrite each other in
// codeWindows_ order.
PreviewPieces Form1::previewPieces() const {
    PreviewPieces pieces;
    pieces[PreviewPiece::PageStyle] = pageStyleCode();
    // A closed window adds nothing.
    for (const CodeWindow& window : codeWindows_) {
        for (const CodeWindow::Box& box : window.boxes) {
            if (const ui::CodeBox* shown = box.box()) {
                pieces[box.generator->places[pageKind_]] = shown->toPlainText().toStdString();
            }
        }
    }
    return pieces;
}

// Builds the settings from the current control values through the field table.
PageStyleSettings Form1::settings() const {
    return ui::readFields(BGC->parentWidget(), pageStyleFields());
}

void Form1::setSettings(const PageStyleSettings& s) {
    // Setting the controls fires their change signals, so the preview and the readability note
    // update just as they do for typing.
    ui::showFields(BGC->parentWidget(), pageStyleFields(), s);
}

// The path is converted with QFile::encodeName so that names outside ASCII reach the file loader
// in the local file system's encoding.
bool Form1::openSettingsFile(const QString& path) {
    std::string reason;
    const std::optional<PageStyleSettings> loaded =
        loadSettingsFile(QFile::encodeName(path).toStdString(), reason);
    if (!loaded) {
        // When the file holds code and the Open Code question was shown, no load warning follows;
        // the result is still false because no settings were loaded.
        if (offerOpenCode(path)) return false;
        QMessageBox::warning(this, "Load",
                             QString::fromStdString(cannotLoadMessage(path.toStdString(), reason)));
        return false;
    }
    setSettings(*loaded);
    return true;
}

// Guarded pointers read as null while the Tables or Falling Text window is closed, so only open
// windows are updated.
void Form1::checkReadability() {
    const PageStyleSettings s = settings();
    readabilityNote->showPairs(pageStyleContrast(s, pageBackground()));
    if (form8) form8->setPageText(pageText(s));
    if (form11) form11->setPageBackground(backgroundBehind(s, pageBackground()));
}

// Setting emptied values updates the controls, and through their signals the preview and the note.
void Form1::newSettings() { setSettings(PageStyleSettings::emptied()); }

void Form1::showCode() {
    // A new Form2 generates its code at once for the current page kind; it reads the settings
    // through the callback, not from a copy.
    ui::showSingle(form2, [this] {
        auto* window = new Form2([this] { return settings(); }, this);
        ui::showPageKind(window, pageKind_);
        window->generatecode();
        return window;
    });
}

// The menu check is set even when the kind is unchanged, so a call from code also leaves the menu
// showing the right choice.
void Form1::setPageKind(PageKind kind) {
    (kind == PageKind::Today ? TodayPage : ClassicPage)->setChecked(true);
    // Nothing further runs for the kind already chosen, so no window rebuilds its code and the
    // store is not rewritten.
    if (kind == pageKind_) return;
    pageKind_ = kind;
    // The command-line name is stored, which is the form storedPageKind matches on the next run.
    QSettings().setValue(kPageKindKey, QString(kPageKindNames[kind]));
    for (const CodeWindow& window : codeWindows_) window.showPageKind(kind);
    if (form2) {
        ui::showPageKind(form2, kind);
        form2->generatecode();
    }
    preview->setPageKind(kind);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The other windows work on this window's settings, so closing it ends the run.
    event->accept();
    // Queued, so quitting starts only after this close event has finished.
    QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
}

}  // namespace quillbrook
