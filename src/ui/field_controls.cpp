/*
 * Finds a window's field controls by object name and turns each control's state into text and
 * back, so records can be read from and shown in a window through their field tables.
 * fieldControls makes one pass over the direct children, while controlText and setControlText
 * dispatch on the control's type, with a check box read as its 0, 1 or 2 value.
 */
#include "ui/field_controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

#include "ui/controls.h"

namespace quillbrook::ui {

QStringList choiceList(Choices choices) {
    QStringList list;
    for (const char* choice : choices) list << QString::fromUtf8(choice);
    return list;
}

QWidget* fieldControl(const QWidget* parent, std::string_view name) {
    // The span holds one name, so the result has exactly one element or the call throws.
    return fieldControls(parent, std::span(&name, 1)).front();
}

// Windows read their fields on every keystroke, and asking each child its name costs about as
// much as building small code, so the children are asked once for all fields.
std::vector<QWidget*> fieldControls(const QWidget* parent,
                                    std::span<const std::string_view> names) {
    std::vector<QWidget*> controls(names.size(), nullptr);
    // Only the parent's direct children are searched, so a control inside a group box is not
    // found.
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType()) continue;
        const QString name = child->objectName();
        if (name.isEmpty()) continue;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A filled slot is skipped, so the first child with a name wins; a name listed twice
            // needs two children of that name, or its second slot stays empty.
            if (controls[i] == nullptr &&
                name ==
                    QLatin1StringView(names[i].data(), static_cast<qsizetype>(names[i].size()))) {
                controls[i] = static_cast<QWidget*>(child);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Any name left unmatched throws, the first such in the order given.
        if (controls[i] == nullptr) throw std::logic_error("no control " + std::string(names[i]));
    }
    return controls;
}

std::string controlText(const QWidget* control) {
    if (const auto* check = qobject_cast<const CheckBox*>(control))
        return std::to_string(check->value());
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toStdString();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return typedText(box).toStdString();
    throw std::logic_error("no text in " + control->objectName().toStdString());
}

void setControlText(QWidget* control, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (auto* check = qobject_cast<CheckBox*>(control)) {
        // toInt gives 0 for text that is not a number, which clears the box; "2" greys it.
        check->setValue(shown.toInt());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(shown);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(shown);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(shown);
    } else {
        throw std::logic_error("no text in " + control->objectName().toStdString());
    }
}

QComboBox* addCombo(QWidget* parent, const Field& field, const std::string& start, int left,
                    int top, int width, int height) {
    // The temporary std::string lasts to the end of the call, giving the name its terminating
    // null.
    return addCombo(parent, std::string(field.name).c_str(), choiceList(field.choices),
                    QString::fromStdString(start), left, top, width, height);
}

}  // namespace quillbrook::ui
