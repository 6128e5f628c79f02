#pragma once

#include <charconv>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace quillbrook {

// What kind of control a field is, which also says what values it takes.
enum class FieldKind {
    Text,           // a text box: any text
    Combo,          // an editable combo: any text, its list offered
    Check,          // a check box: 0 cleared, 1 ticked
    GreyableCheck,  // a check box a settings file may also grey: 0, 1 or 2
    OptionIndex,    // a row of option buttons, held as the index of the chosen one
    OptionCaption,  // a row of option buttons, held as the caption of the chosen one
};

using Choices = std::span<const char* const>;

// One field of a window: its control's name, its caption as the window shows it, and for a
// combo its list, for options their captions. Where a caption repeats in one window (the
// "Bold" of each style row), `row` holds the caption of the field's row.
struct Field {
    std::string_view name;
    std::string_view caption;
    FieldKind kind = FieldKind::Text;
    Choices choices{};
    std::string_view row{};
};

template <class Record>
using FieldMember = std::variant<std::string Record::*, bool Record::*, int Record::*>;

// A field and the member of the window's record that holds it. A default Record holds the
// window's start values.
template <class Record>
struct RecordField : Field {
    FieldMember<Record> member;
};

template <class Record>
using FieldTable = std::span<const RecordField<Record>>;

// The field's value as text: checks and indices as their digits.
template <class Record>
std::string fieldText(const Record& record, const RecordField<Record>& field) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = record.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else {
                return std::to_string(static_cast<int>(value));
            }
        },
        field.member);
}

// Sets the field from text; a check or index that is not a number counts as 0 (the command
// line checks values before they get here).
template <class Record>
void setFieldText(Record& record, const RecordField<Record>& field, std::string_view text) {
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                value = std::string(text);
            } else {
                int number = 0;
                std::from_chars(text.data(), text.data() + text.size(), number);
                value = static_cast<Value>(number);
            }
        },
        field.member);
}

template <class Record>
std::string startText(const RecordField<Record>& field) {
    return fieldText(Record{}, field);
}

template <class Record>
const RecordField<Record>& fieldNamed(FieldTable<Record> table, std::string_view name) {
    for (const RecordField<Record>& field : table) {
        if (field.name == name) return field;
    }
    throw std::logic_error("no field " + std::string(name));
}

}  // namespace quillbrook
