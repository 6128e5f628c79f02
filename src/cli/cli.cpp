#include "cli/cli.h"

#include <algorithm>
#include <iostream>

#include "cli/import_command.h"
#include "common/version.h"

namespace quillbrook::cli {
namespace {

constexpr const char* kProgram = "quillbrook-code";

// The field a name given on the command line stands for, by control name or caption name, and
// the control name its value is kept under ("slot3.name" for "slot3-friends-name").
struct NamedField {
    const FieldEntry* field;
    std::string name;
};

// For a slot field: the slot number that `given` puts where `pattern` has its "N".
std::optional<int> slotIn(const std::string& pattern, const std::string& given, int slots) {
    const std::size_t at = pattern.find('N');
    const std::size_t tail = pattern.size() - at - 1;
    if (given.size() <= at + tail || given.compare(0, at, pattern, 0, at) != 0 ||
        given.compare(given.size() - tail, tail, pattern, at + 1, tail) != 0) {
        return std::nullopt;
    }
    const std::string digits = given.substr(at, given.size() - at - tail);
    for (int slot = 0; slot < slots; ++slot) {
        if (digits == std::to_string(slot)) return slot;
    }
    return std::nullopt;
}

std::optional<NamedField> findField(const Generator& g, const std::string& name) {
    for (const FieldEntry& f : g.fields) {
        if (f.slotCount > 0) {
            for (const std::string* pattern : {&f.name, &f.captionName}) {
                if (const auto slot = slotIn(*pattern, name, f.slotCount)) {
                    return NamedField{&f, f.nameInSlot(*slot)};
                }
            }
        } else if (name == f.name || (!f.captionName.empty() && name == f.captionName)) {
            return NamedField{&f, f.name};
        }
    }
    return std::nullopt;
}

std::string joined(Choices choices, const char* between, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) text += i + 1 == choices.size() ? last : between;
        text += choices[i];
    }
    return text;
}

// Why a value does not suit its field (named as given), or nothing.
std::optional<std::string> badValue(const FieldEntry& field, const std::string& name,
                                    const std::string& value) {
    auto oneOf = [&](std::initializer_list<const char*> allowed) {
        return std::any_of(allowed.begin(), allowed.end(),
                           [&](const char* a) { return value == a; });
    };
    switch (field.kind) {
        case FieldKind::GreyableCheck:
            if (!oneOf({"0", "1", "2"})) return name + " must be 0, 1 or 2";
            break;
        case FieldKind::Check:
            if (!oneOf({"0", "1"})) return name + " must be 0 or 1";
            break;
        case FieldKind::OptionIndex: {
            const std::size_t count = field.choices.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (value == std::to_string(i)) return std::nullopt;
            }
            return name + " must be 0 to " + std::to_string(count - 1);
        }
        case FieldKind::OptionCaption:
            if (std::find(field.choices.begin(), field.choices.end(), value) == field.choices.end())
                return name + " must be " + joined(field.choices, ", ", " or ");
            break;
        case FieldKind::Text:
        case FieldKind::Combo:
            break;
    }
    return std::nullopt;
}

std::string unknownField(const Generator& g, const std::string& name) {
    std::string message = "unknown field '" + name + "' for " + g.name;
    if (g.fields.empty()) return message + ": it takes no fields";
    message += "; its fields are";
    for (std::size_t i = 0; i < g.fields.size(); ++i) {
        message += (i == 0 ? " " : ", ") + g.fields[i].name;
    }
    return message + ", or their caption names (" + kProgram + " " + g.name + " --help)";
}

void printHelp(std::ostream& out) {
    out << "Usage:\n"
        << "  " << kProgram << " GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " save-settings PATH [NAME=VALUE]...\n"
        << "  " << kProgram << " save-friends PATH [NAME=VALUE]...\n"
        << "  " << kProgram << " GENERATOR --help\n"
        << "  " << kProgram << " import [--json] [FILE]\n"
        << "  " << kProgram << " profile-page GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " check [--json] GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " --help | --version\n\n"
        << "Prints the code a window of Quillbrook shows for the given field values.\n"
        << "Field names are the control names of the window, or the captions in lower case\n"
        << "with hyphens; fields not given keep the window's start values.\n"
        << "'" << kProgram << " GENERATOR --help' lists the fields of a generator.\n"
        << "'" << kProgram
        << " check' prints each pair of colours in those fields that is hard to\n"
        << "read (WCAG 2 contrast ratio below 4.5:1, or 3:1 for large text and scroll bars).\n\n"
        << "Generators:\n";
    for (const Generator& g : generators()) {
        out << "  " << g.name << std::string(g.name.size() < 14 ? 14 - g.name.size() : 1, ' ')
            << g.summary << "\n";
    }
}

// One line of a generator's field list, its columns padded to the widths given.
void printColumns(std::ostream& out, const std::vector<std::string>& columns,
                  const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        line += "  " + columns[i];
        if (i + 1 < columns.size()) line += std::string(widths[i] - columns[i].size(), ' ');
    }
    while (line.back() == ' ') line.pop_back();
    out << line << "\n";
}

void printGeneratorHelp(std::ostream& out, const Generator& g) {
    out << "Usage: " << kProgram << " " << g.name << (g.fields.empty() ? "" : " [NAME=VALUE]...")
        << "\n"
        << "Prints " << g.summary << ".\n";
    if (!g.saveCommand.empty()) {
        out << "'" << kProgram << " " << g.saveCommand
            << " PATH [NAME=VALUE]...' saves these fields to a file instead.\n";
    }
    if (g.fields.empty()) {
        out << "\nIt takes no fields.\n";
        return;
    }
    out << "\nA field is named by its control name (NAME) or by its caption in lower case with\n"
        << "hyphens (CAPTION NAME). A field not given keeps its start value. A combo takes\n"
        << "any text as well as its choices.\n";
    for (const FieldEntry& f : g.fields) {
        if (f.slotCount > 0) {
            out << "N is a slot, 0 to " << f.slotCount - 1 << ".\n";
            break;
        }
    }
    out << "\n";
    std::vector<std::vector<std::string>> rows = {
        {"NAME", "CAPTION NAME", "CAPTION", "START", "CHOICES"}};
    for (const FieldEntry& f : g.fields) {
        std::string choices;
        switch (f.kind) {
            case FieldKind::Check:
                choices = "0 | 1";
                break;
            case FieldKind::GreyableCheck:
                choices = "0 | 1 | 2";
                break;
            case FieldKind::OptionIndex:
                for (std::size_t i = 0; i < f.choices.size(); ++i) {
                    choices += (i == 0 ? "" : " | ") + std::to_string(i) + " " + f.choices[i];
                }
                break;
            default:
                choices = joined(f.choices, " | ", " | ");
        }
        const std::string caption = f.loadsFile     ? "(" + f.caption + ")"
                                    : f.row.empty() ? f.caption
                                                    : f.row + ": " + f.caption;
        rows.push_back({f.name, f.captionName.empty() ? "-" : f.captionName, caption,
                        f.loadsFile ? "-" : "\"" + f.start + "\"", choices});
    }
    std::vector<std::size_t> widths(rows[0].size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const auto& row : rows) printColumns(out, row, widths);
}

}  // namespace

// The message names arguments and paths as given, and those may hold line breaks; they are
// shown escaped so that a failure is always exactly one line.
std::string oneLine(const std::string& message) {
    std::string shown;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            static const char* const kHex = "0123456789abcdef";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}

std::optional<FieldValues> readFieldValues(const Generator& g, const std::vector<std::string>& args,
                                           std::string& why) {
    std::map<std::string, std::string> given;
    for (const std::string& arg : args) {
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            why = "'" + arg + "' is not NAME=VALUE";
            return std::nullopt;
        }
        const std::string name = arg.substr(0, eq);
        const std::string value = arg.substr(eq + 1);
        const std::optional<NamedField> field = findField(g, name);
        if (!field) {
            why = unknownField(g, name);
            return std::nullopt;
        }
        if (auto bad = badValue(*field->field, name, value)) {
            why = *bad;
            return std::nullopt;
        }
        given[field->name] = value;  // the later of two wins, whichever names they go by
    }
    return FieldValues(std::move(given));
}

int fail(std::ostream& err, int status, const std::string& message) {
    err << kProgram << ": " << oneLine(message) << "\n";
    return status;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return fail(err, 2, "no generator given (try --help)");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        printHelp(out);
        return 0;
    }
    if (first == "--version") {
        out << kProgram << " " << kProgramVersion << "\n";
        return 0;
    }

    if (first == "import") return runImport({args.begin() + 1, args.end()}, std::cin, out, err);
    if (first == "profile-page") return runProfilePage({args.begin() + 1, args.end()}, out, err);
    if (first == "check") return runCheck({args.begin() + 1, args.end()}, out, err);

    const Generator* generator = nullptr;
    std::string savePath;
    std::size_t firstField = 1;
    for (const Generator& g : generators()) {
        if (g.name == first) generator = &g;
        if (!g.saveCommand.empty() && g.saveCommand == first) {
            if (args.size() < 2) return fail(err, 2, first + " needs a PATH");
            generator = &g;
            savePath = args[1];
            firstField = 2;
        }
    }
    if (generator == nullptr) return fail(err, 2, "unknown generator '" + first + "'");

    for (std::size_t i = firstField; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            printGeneratorHelp(out, *generator);
            return 0;
        }
    }

    std::string why;
    const std::optional<FieldValues> read =
        readFieldValues(*generator, {args.begin() + firstField, args.end()}, why);
    if (!read) return fail(err, 2, why);
    const FieldValues& values = *read;
    if (!savePath.empty()) {
        const Outcome saved = generator->save(values, savePath);
        if (!saved.ok) return fail(err, 1, saved.text);
        return 0;
    }
    const Outcome built = generator->build(values);
    if (!built.ok) return fail(err, 1, built.text);
    out << built.text;
    out.flush();
    return 0;
}

}  // namespace quillbrook::cli
