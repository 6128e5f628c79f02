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
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto* control = parent->findChild<QWidget*>(wanted, Qt::FindDirectChildrenOnly);
    if (control == nullptr) throw std::logic_error("no control " + std::string(name));
    return control;
}

std::string controlText(const QWidget* control) {
    if (const auto* check = qobject_cast<const CheckBox*>(control))
        return std::to_string(check->value());
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toStdString();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->toPlainText().toStdString();
    throw std::logic_error("no text in " + control->objectName().toStdString());
}

void setControlText(QWidget* control, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (auto* check = qobject_cast<CheckBox*>(control)) {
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
    return addCombo(parent, std::string(field.name).c_str(), choiceList(field.choices),
                    QString::fromStdString(start), left, top, width, height);
}

}  // namespace quillbrook::ui
