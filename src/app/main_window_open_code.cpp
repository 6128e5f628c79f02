// "Open Code...": each piece of code read back goes into the window that makes it.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/main_window.h"
#include "import/code_input.h"
#include "import/code_reader.h"
#include "import/open_code_window.h"
#include "style/page_style_fields.h"
#include "ui/code_box.h"

namespace quillbrook {
namespace {

// Sets a control as typing or clicking would, so that the window's own change handling
// rebuilds its code. A text set to what it already holds still counts as changed: a window
// without a load handling builds nothing until then.
void setControl(QWidget* window, const FieldEntry& field, const std::string& value) {
    const QString text = QString::fromStdString(value);
    if (field.kind == FieldKind::OptionIndex || field.kind == FieldKind::OptionCaption) {
        // A row of options: the one chosen by its index or by its caption.
        const auto options = window->findChildren<QRadioButton*>();
        for (QRadioButton* option : options) {
            const bool chosen =
                field.kind == FieldKind::OptionCaption
                    ? option->text() == text
                    : option->objectName() == QStringLiteral("Option1(%1)").arg(text);
            if (chosen) option->click();
        }
        return;
    }
    QWidget* control = window->findChild<QWidget*>(QString::fromStdString(field.name));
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

void Form1::fillControls(QWidget* window, const ReadPiece& piece) {
    const Generator* generator = generatorNamed(piece.generator);
    for (const auto& [name, value] : piece.fields) {
        for (const FieldEntry& field : generator->fields) {
            if (field.name == name) setControl(window, field, value);
        }
    }
}

QString Form1::openPiece(const ReadPiece& piece, const std::string& code) {
    // Code for one kind of page only is shown for that kind: every window follows.
    QString switched;
    if (piece.page && *piece.page != pageKind_) {
        setPageKind(*piece.page);
        switched = tr("View > Profile Page is now \"%1\". ").arg(kPageKindCaptions[*piece.page]);
    }
    return switched + fillPiece(piece, code);
}

QString Form1::fillPiece(const ReadPiece& piece, const std::string& code) {
    const std::string& generator = piece.generator;
    if (generator == "page-style") {
        PageStyleSettings s;
        for (const RecordField<PageStyleSettings>& f : pageStyleFields())
            setFieldText(s, f, valueOf(piece, std::string(f.name)));
        setSettings(s);
        return pageStyleCode() == code
                   ? tr("Page style: the main window's settings are set; Get Code shows this code")
                   : tr("Page style: the main window's settings are set, but they build other "
                        "code");
    }

    // The window the piece belongs to, opened through its menu item.
    const CodeWindow* target = nullptr;
    for (const CodeWindow& window : codeWindows_) {
        for (const CodeWindow::Box& box : window.boxes) {
            if (box.generator->name == generator) target = &window;
        }
    }
    if (target == nullptr || !target->item->isEnabled()) {
        // The URL table's window is never offered, so there is nothing to open.
        return tr("%1 code: nothing to fill in").arg(QString::fromStdString(generator));
    }
    target->item->trigger();
    QWidget* window = target->window();
    target->fill(piece);
    const QString caption = window->windowTitle();
    return showsCode(window, code)
               ? tr("%1: opened with the fields of this code").arg(caption)
               : tr("%1: opened, but its code differs from this code").arg(caption);
}

bool Form1::offerOpenCode(const QString& path) {
    std::string error;
    const std::optional<std::string> text =
        readCodeFile(QFile::encodeName(path).toStdString(), error);
    if (!text || readCode(*text).pieces.empty()) return false;
    QMessageBox box(QMessageBox::Question, "Load",
                    tr("%1 is not a Quillbrook settings file, but holds Quillbrook code. Open it "
                       "with Open Code?")
                        .arg(QFileInfo(path).fileName()),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.button(QMessageBox::Ok)->setText(tr("Open Code"));
    if (box.exec() == QMessageBox::Ok) {
        OpenCode->trigger();
        form16->showText(QString::fromStdString(*text));
    }
    return true;
}

}  // namespace quillbrook
