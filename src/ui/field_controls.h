#pragma once

#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <string>
#include <string_view>

#include "common/field_table.h"

// Windows fill their records from their controls, and their controls from records, through
// the record's field table: the control of each field is the child named as the field.
namespace quillbrook::ui {

QStringList choiceList(Choices choices);

// The control of the field named `name` among parent's own children.
QWidget* fieldControl(const QWidget* parent, std::string_view name);

// What a field's control holds as text: a text box's or combo's text, a check box's 0, 1 or 2.
std::string controlText(const QWidget* control);
void setControlText(QWidget* control, const std::string& text);

template <class Record>
Record readFields(const QWidget* parent, FieldTable<Record> table) {
    Record record{};
    for (const RecordField<Record>& f : table) {
        setFieldText(record, f, controlText(fieldControl(parent, f.name)));
    }
    return record;
}

template <class Record>
void showFields(QWidget* parent, FieldTable<Record> table, const Record& record) {
    for (const RecordField<Record>& f : table) {
        setControlText(fieldControl(parent, f.name), fieldText(record, f));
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
