#pragma once

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "app/preview_process.h"
#include "friends/friend_grid.h"
#include "generators/generator.h"
#include "style/page_style.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/page_line.h"

namespace quillbrook {

class Form2;
class Form10;
class FileBrowserWindow;
class Form5;
class Form7;
class Form8;
class Form9;
class Form11;
class Form6;
class Form12;
class Form13;
class Form14;
class Form15;
class ColourSwatchPalette;
class Form16;
class ThemeWindow;
namespace ui {
class ReadabilityNote;
}
struct ReadPiece;

// A window that a menu item of Form1 opens and that shows generated code.
struct CodeWindow {
    QAction* item;
    std::function<QWidget*()> window;  // the open window, or null
    struct Box {
        const Generator* generator;         // whose code the box holds
        std::function<ui::CodeBox*()> box;  // null while the window is closed
    };
    std::vector<Box> boxes;
    // Rebuilds the open window's code for the page kind chosen and says which it is for.
    std::function<void(PageKind)> showPageKind;
    // Puts the fields of a piece read back by "Open Code..." into the open window and
    // rebuilds its code.
    std::function<void(const ReadPiece& piece)> fill;
};

// Form1: the main window. Edits the page style settings and opens every other window.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);
    // With the preview's helper, cache folder and browser given (tests).
    explicit Form1(PreviewSystem previewSystem, QWidget* parent = nullptr);
    ~Form1() override;

    PageStyleSettings settings() const;
    void setSettings(const PageStyleSettings& settings);
    // Loads a settings file into the window, as File > Load does; a file that cannot be read
    // gets the same message and changes nothing. True when loaded.
    bool openSettingsFile(const QString& path);

    // Settings controls, named as the settings are.
    QLineEdit *BGC, *Text1, *Text2, *Text3, *Text4;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8;
    std::array<ui::CheckBox*, 12> Check{};  // Check[0] is Check1
    QPushButton* Command1;                  // "Get Code!"
    ui::ReadabilityNote* readabilityNote;   // under "Get Code!" while a colour is hard to read
    std::array<ColourSwatchPalette*, 4> palettes{};

    // Menus and their items.
    QMenu *File, *More, *Hide, *View;
    QAction *New, *NewFromTheme, *Save, *Load, *OpenCode, *Gcode, *Exit;
    QAction *Music, *Mouse, *Picture, *Tables, *Scroll, *Friends, *Border, *Ftext, *CBox;
    QAction *Blog, *Contact, *URL;
    QAction* Preview;                  // "Profile Preview"
    QMenu* ProfilePage;                // View > "Profile Page"
    QAction *ClassicPage, *TodayPage;  // its two choices
    PreviewProcess* preview;

    // What the preview shows now: the page style code of the current settings and the code in
    // each open window's output box.
    PreviewPieces previewPieces() const;

    // The kind of profile page every window's code and the preview are for; kept in the
    // settings store between runs. Changing it rebuilds every open window's code at once.
    PageKind pageKind() const { return pageKind_; }
    void setPageKind(PageKind kind);

    QPointer<Form2> form2;
    QPointer<FileBrowserWindow> form3;  // "Save"
    QPointer<FileBrowserWindow> form4;  // "Load"
    QPointer<Form10> form10;

    // The friend editor's slots outlive its window.
    HeldFriends heldFriends;
    QPointer<Form5> form5;
    QPointer<Form7> form7;
    QPointer<Form8> form8;
    QPointer<Form9> form9;
    QPointer<Form11> form11;
    int form11ColourIndex = 0;  // the falling text colour: kept for the whole run
    QPointer<Form6> form6;
    QPointer<Form12> form12;
    QPointer<Form13> form13;
    QPointer<Form14> form14;
    QPointer<Form15> form15;
    QPointer<Form16> form16;            // "Open Code..."
    QPointer<ThemeWindow> themeWindow;  // "New from Theme..."

    // Puts a piece of code read back by "Open Code..." into the window that makes it (this
    // window's settings for the page style); returns a line saying what was done.
    QString openPiece(const ReadPiece& piece, const std::string& code);
    // For a file that is not a settings file: where it holds our code, says so and offers it to
    // "Open Code..."; true when it did (whether or not the user took the offer).
    bool offerOpenCode(const QString& path);

    // The windows that show code, in the order of their menus.
    const std::vector<CodeWindow>& codeWindows() const { return codeWindows_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildSettingsControls(QWidget* client);
    void buildMenus();
    void connectWindows();
    void newSettings();
    void showCode();
    void checkReadability();
    void watchForPreview(QObject* window);

    // Makes a menu item show the single instance of its window.
    template <class Window, class Make>
    void bindWindow(QAction* item, QPointer<Window>& slot, Make make) {
        connect(item, &QAction::triggered, this,
                [this, &slot, make] { watchForPreview(ui::showSingle(slot, make)); });
    }

    // Binds a window that shows code and adds it to codeWindows(): each of its code boxes
    // with the name of the generator whose code it holds.
    template <class Window, class Make>
    CodeWindow& addCodeWindow(
        QAction* item, QPointer<Window>& slot, Make make,
        std::initializer_list<std::pair<const char*, ui::CodeBox * Window::*>> boxes) {
        // A window opens with the code for the page chosen, and follows the choice; one whose
        // code is the same on every page only says which page it is for. (Windows build the
        // 2006 page's code as they open.)
        bool dependsOnPage = false;
        for (const auto& [name, box] : boxes) dependsOnPage |= !generatorFor(name)->samePerPage;
        auto showKind = [dependsOnPage](Window* window, PageKind kind, bool opening) {
            ui::showPageKind(window, kind);
            if constexpr (requires(Window & w) { w.generate(); }) {
                if (dependsOnPage && !(opening && kind == PageKind::Classic)) window->generate();
            }
        };
        bindWindow(item, slot, [this, make, showKind] {
            Window* window = make();
            showKind(window, pageKind_, true);
            return window;
        });
        CodeWindow added{item, [&slot]() -> QWidget* { return slot.data(); }, {}, {}, {}};
        added.showPageKind = [&slot, showKind](PageKind kind) {
            if (slot) showKind(slot.data(), kind, false);
        };
        for (const auto& [name, box] : boxes) {
            added.boxes.push_back({generatorFor(name), [&slot, box]() -> ui::CodeBox* {
                                       return slot ? slot.data()->*box : nullptr;
                                   }});
        }
        added.fill = [&slot](const ReadPiece& piece) {
            fillControls(slot.data(), piece);
            if constexpr (requires(Window & w) { w.generate(); }) slot->generate();
        };
        codeWindows_.push_back(std::move(added));
        return codeWindows_.back();
    }
    static const Generator* generatorFor(const char* name);
    // Fills the window of a piece read back (openPiece, once the page kind is set).
    QString fillPiece(const ReadPiece& piece, const std::string& code);
    // The page style code of the current settings for the page kind chosen.
    std::string pageStyleCode() const;
    // Sets the controls of the fields read as typing or clicking would.
    static void fillControls(QWidget* window, const ReadPiece& piece);

    std::vector<CodeWindow> codeWindows_;
    PageKind pageKind_ = PageKind::Classic;
};

}  // namespace quillbrook
