#pragma once

#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/field_table.h"

// Windows fill their records from their controls, and their controls from records, through
// the record's field table: the control of each field is the child named as the field.
namespace quillbrook::ui {

QStringList choiceList(Choices choices);

// A field's caption as the window shows it.
inline QString captionOf(const Field& field) { return QString::fromUtf8(field.caption); }
template <class Record>
QString captionOf(FieldTable<Record> table, std::string_view name) {
    return captionOf(fieldNamed(table, name));
}

// The control of the field named `name` among parent's own children.
QWidget* fieldControl(const QWidget* parent, std::string_view name);
// The controls of the fields named, in that order, found in one pass over the children.
std::vector<QWidget*> fieldControls(const QWidget* parent, std::span<const std::string_view> names);

template <class Record>
std::vector<QWidget*> fieldControls(const QWidget* parent, FieldTable<Record> table) {
    std::vector<std::string_view> names;
    names.reserve(table.size());
    for (const RecordField<Record>& f : table) names.push_back(f.name);
    return fieldControls(parent, names);
}

// What a field's control holds as text: a text box's or combo's text, a check box's 0, 1 or 2.
std::string controlText(const QWidget* control);
void setControlText(QWidget* control, const std::string& text);

template <class Record>
Record readFields(const QWidget* parent, FieldTable<Record> table) {
    Record record{};
    const std::vector<QWidget*> controls = fieldControls(parent, table);
    for (std::size_t i = 0; i < table.size(); ++i) {
        setFieldText(record, table[i], controlText(controls[i]));
    }
    return record;
}

template <class Record>
void showFields(QWidget* parent, FieldTable<Record> table, const Record& record) {
    const std::vector<QWidget*> controls = fieldControls(parent, table);
    for (std::size_t i = 0; i < table.size(); ++i) {
        setControlText(controls[i], fieldText(record, table[i]));
    }
}

// An editable combo named as the field, with its list, starting at its start value.
QComboBox* addCombo(QWidget* parent, const Field& field, const std::string& start, int left,
                    int top, int width, int height);

template <class Record>
QComboBox* addCombo(QWidget* parent, const RecordField<Record>& field, int left, int top, int width,
                    int height) {
    return addCombo(parent, field, startText(field), left, top, width, height);
}

}  // namespace quillbrook::ui
