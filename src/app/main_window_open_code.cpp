// "Open Code...": each piece of code read back goes into the window that makes it.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "addons/border_window.h"
#include "addons/cursor_window.h"
#include "addons/music_window.h"
#include "addons/picture_window.h"
#include "addons/scroll_bars_window.h"
#include "addons/tables_window.h"
#include "app/main_window.h"
#include "falling_text/falling_text_window.h"
#include "fixed_snippets/fixed_snippet_windows.h"
#include "friends/friend_editor_window.h"
#include "import/code_reader.h"
#include "ui/code_box.h"

namespace quillbrook {
namespace {

// Sets a control as typing or clicking would, so that the window's own change handling
// rebuilds its code. A text set to what it already holds still counts as changed: a window
// without a load handling builds nothing until then.
void setControl(QWidget* window, const std::string& name, const std::string& value) {
    const QString text = QString::fromStdString(value);
    if (name == "colour" || name == "colorIndex") {
        const auto options = window->findChildren<QRadioButton*>();
        for (QRadioButton* option : options) {
            const bool chosen =
                name == "colour" ? option->text() == text
                                 : option->objectName() == QStringLiteral("Option1(%1)").arg(text);
            if (chosen) option->click();
        }
        return;
    }
    QWidget* control = window->findChild<QWidget*>(QString::fromStdString(name));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->text() == text) emit edit->textChanged(text);
        edit->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        if (box->toPlainText() == text) emit box->textChanged();
        box->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->currentText() == text) emit combo->editTextChanged(text);
        combo->setEditText(text);
    } else if (auto* check = qobject_cast<ui::CheckBox*>(control)) {
        check->setValue(std::stoi(value));
    }
}

bool showsCode(const QWidget* window, const std::string& code) {
    const auto boxes = window->findChildren<ui::CodeBox*>();
    return std::any_of(boxes.begin(), boxes.end(), [&](const ui::CodeBox* box) {
        return box->toPlainText().toStdString() == code;
    });
}

std::string valueOf(const ReadPiece& piece, const std::string& name) {
    const std::string* read = piece.field(name);
    return read != nullptr ? *read : startValue(piece.generator, name);
}

}  // namespace

QString Form1::openPiece(const ReadPiece& piece, const std::string& code) {
    const std::string& generator = piece.generator;
    if (generator == "page-style") {
        PageStyleSettings s;
        const auto texts = s.texts();
        for (std::size_t i = 0; i < texts.size(); ++i)
            *texts[i] = valueOf(piece, PageStyleSettings::kTextNames[i]);
        const auto checks = s.checks();
        for (std::size_t i = 0; i < checks.size(); ++i)
            *checks[i] = std::stoi(valueOf(piece, PageStyleSettings::kCheckNames[i]));
        setSettings(s);
        return generatePageStyleCode(settings()) == code
                   ? tr("Page style: the main window's settings are set; Get Code shows this code")
                   : tr("Page style: the main window's settings are set, but they build other "
                        "code");
    }

    // The window a piece belongs to, opened through its menu item, and how to fill it in.
    struct Target {
        const char* generator;
        QAction* item;
        std::function<QWidget*()> window;
        std::function<void()> generate;  // for windows whose code comes from more than one field
    };
    const Target targets[] = {
        {"friends", Friends, [this] { return form10.data(); }, {}},
        {"music", Music, [this] { return form5.data(); }, [this] { form5->generate(); }},
        {"picture", Picture, [this] { return form7.data(); }, [this] { form7->generate(); }},
        {"tables", Tables, [this] { return form8.data(); }, [this] { form8->generate(); }},
        {"scroll-bars", Scroll, [this] { return form9.data(); }, [this] { form9->generate(); }},
        {"falling-text", Ftext, [this] { return form11.data(); }, [this] { form11->generate(); }},
        {"cursor", Mouse, [this] { return form6.data(); }, {}},
        {"border", Border, [this] { return form15.data(); }, [this] { form15->generate(); }},
        {"blog-step1", Blog, [this] { return form12.data(); }, {}},
        {"blog-step2", Blog, [this] { return form12.data(); }, {}},
        {"contact-box", Contact, [this] { return form13.data(); }, {}},
    };
    const Target* target = nullptr;
    for (const Target& t : targets) {
        if (generator == t.generator) target = &t;
    }
    if (target == nullptr) {
        // The URL table's window is never offered, so there is nothing to open.
        return tr("%1 code: nothing to fill in").arg(QString::fromStdString(generator));
    }
    target->item->trigger();
    QWidget* window = target->window();
    if (generator == "friends") {
        // Slots the code does not show are left empty.
        FriendGrid grid;
        grid.rows = valueOf(piece, "Combo1");
        grid.friendsPerRow = valueOf(piece, "Combo2");
        grid.viewAllLink = valueOf(piece, "Text7");
        for (int i = 0; i < kFriendSlotCount; ++i) {
            const std::string slot = "slot" + std::to_string(i) + ".";
            if (const std::string* name = piece.field(slot + "name")) {
                grid.friendSlots[i] = {*name, valueOf(piece, slot + "profile"),
                                       valueOf(piece, slot + "image")};
            }
        }
        form10->showGrid(grid);
    } else {
        for (const auto& [name, value] : piece.fields) setControl(window, name, value);
        if (target->generate) target->generate();
    }
    const QString caption = window->windowTitle();
    return showsCode(window, code)
               ? tr("%1: opened with the fields of this code").arg(caption)
               : tr("%1: opened, but its code differs from this code").arg(caption);
}

}  // namespace quillbrook
