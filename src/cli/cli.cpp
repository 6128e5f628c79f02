/*
 * Implements the command-line front end. run() first takes an optional leading --page. It then
 * hands off to the import, profile-page, check and themes commands, or finds a generator by its
 * name or its save command. Field arguments go through readFieldValues(), which uses findField()
 * and fieldValue() to turn caption names, numbers and captions into the control names and values a
 * generator keeps. The results are then saved or built. Help text is built from the same field
 * tables as the parser, and every error goes through fail() as one escaped line.
 */
#include "cli/cli.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "cli/import_command.h"
#include "common/version.h"
#include "themes/theme_list.h"

namespace quillbrook::cli {
namespace {

constexpr const char* kProgram = "quillbrook-code";

// The field a name given on the command line stands for, by control name or caption name, and
// the control name its value is kept under ("slot3.name" for "slot3-friends-name").
struct NamedField {
    // Points into the generator's own field list, so it is valid only while that generator lives.
    const FieldEntry* field;
    // The key the value is stored under in FieldValues, so a control name and a caption name for
    // the same field land on one entry.
    std::string name;
};

// For a slot field: the slot number that `given` puts where `pattern` has its "N".
std::optional<int> slotIn(const std::string& pattern, const std::string& given, int slots) {
    // The text before "N" must start `given` and the text after it must end it. For example,
    // pattern "slotN.name" with "slot3.name" gives at = 4 and tail = 5, leaving "3".
    const std::size_t at = pattern.find('N');
    const std::size_t tail = pattern.size() - at - 1;
    // At least one character must stand where the N is; "slot.name" is rejected.
    if (given.size() <= at + tail || given.compare(0, at, pattern, 0, at) != 0 ||
        given.compare(given.size() - tail, tail, pattern, at + 1, tail) != 0) {
        return std::nullopt;
    }
    const std::string digits = given.substr(at, given.size() - at - tail);
    // Only the plain decimal spellings 0 to slots - 1 match, so "03", "+3" or a slot out of range
    // gives nothing.
    for (int slot = 0; slot < slots; ++slot) {
        if (digits == std::to_string(slot)) return slot;
    }
    return std::nullopt;
}

std::optional<NamedField> findField(const Generator& g, const std::string& name) {
    for (const FieldEntry& f : g.fields) {
        if (f.slotCount > 0) {
            // A slot field is matched by both its control pattern and its caption pattern.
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

// Example: {"a", "b", "c"} with ", " and " or " gives "a, b or c". One choice gives just that
// choice, and none gives "".
std::string joined(Choices choices, const char* between, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) text += i + 1 == choices.size() ? last : between;
        text += choices[i];
    }
    return text;
}

// What a check box's numbers stand for. The parser and the help both read this list.
constexpr const char* kCheckMeanings[] = {"cleared", "ticked", "greyed"};

// The numbered choices of a field: a check box's states (a plain one has no greyed state), an
// option row's captions; empty for the rest.
Choices numberedChoices(const FieldEntry& field) {
    switch (field.kind) {
        case FieldKind::Check:
            // A plain check box takes only 0 (cleared) and 1 (ticked).
            return Choices(kCheckMeanings).first(2);
        case FieldKind::GreyableCheck:
            return Choices(kCheckMeanings);
        case FieldKind::OptionIndex:
            return field.choices;
        default:
            return {};
    }
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // Compares byte by byte with tolower; the unsigned char cast keeps bytes above 0x7f valid
    // arguments for tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The value as the field keeps it: an option by its number or its caption in any letter case
// (its index or its caption's own spelling, as the field holds it). Nothing when the value
// does not suit the field; then `why` says so, under the name the field was given by.
std::optional<std::string> fieldValue(const FieldEntry& field, const std::string& name,
                                      const std::string& value, std::string& why) {
    // A number within the field's numbered choices is kept as given. Fields with no numbered
    // choices skip this loop.
    const Choices numbered = numberedChoices(field);
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        // Compared as decimal text, so "1" is accepted but "01" is not.
        if (value == std::to_string(i)) return value;
    }
    const bool byCaption =
        field.kind == FieldKind::OptionIndex || field.kind == FieldKind::OptionCaption;
    for (std::size_t i = 0; byCaption && i < field.choices.size(); ++i) {
        if (sameIgnoringCase(value, field.choices[i])) {
            // Example: choices {"Left", "Right"} and value "right" keep "1" for an OptionIndex
            // field and "Right" for an OptionCaption field.
            return field.kind == FieldKind::OptionIndex ? std::to_string(i) : field.choices[i];
        }
    }
    switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::Combo:
            // Text and combo fields take any value unless the field's own check returns a message.
            if (field.check) {
                if (std::optional<std::string> bad = field.check(value)) {
                    why = *bad;
                    return std::nullopt;
                }
            }
            return value;
        case FieldKind::Check:
        case FieldKind::GreyableCheck: {
            std::string numbers;
            // Lists the accepted numbers: "0 or 1" for a plain box, "0, 1 or 2" for a greyable
            // one.
            for (std::size_t i = 0; i < numbered.size(); ++i) {
                if (i > 0) numbers += i + 1 == numbered.size() ? " or " : ", ";
                numbers += std::to_string(i);
            }
            why = name + " must be " + numbers;
            break;
        }
        case FieldKind::OptionIndex:
            why = name + " must be 0 to " + std::to_string(numbered.size() - 1) + " or one of " +
                  joined(field.choices, ", ", " or ") + " (any letter case)";
            break;
        case FieldKind::OptionCaption:
            why = name + " must be " + joined(field.choices, ", ", " or ") + " (any letter case)";
            break;
    }
    return std::nullopt;
}

// How many single-letter edits turn one name into the other, ignoring letter case.
std::size_t editDistance(const std::string& a, const std::string& b) {
    // Levenshtein distance with a single rolling row; diagonal holds the previous row's value at j
    // - 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = sameIgnoringCase(a.substr(i - 1, 1), b.substr(j - 1, 1));
            // Deletion, insertion or a substitution that costs nothing for letters equal apart
            // from case. Example: "colur" against "colour" gives 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The field name a mistyped one most likely meant, if one is near enough.
std::optional<std::string> nearestName(const Generator& g, const std::string& given) {
    std::optional<std::string> best;
    // Allows about one edit per three letters, at least one. Example: "colur" (5 letters) allows 1
    // and "backgrond" (9) allows 3.
    std::size_t bestDistance = std::max<std::size_t>(1, given.size() / 3);  // beyond: no typo
    for (const FieldEntry& f : g.fields) {
        for (const std::string* name : {&f.captionName, &f.name}) {
            if (name->empty()) continue;
            // An exact match reaches here only as a slot pattern typed literally, which
            // findField() rejects, so the answer names slot 0.
            if (*name == given) {
                // A slot field's pattern as it stands ("slotN.name"): the first slot's name.
                std::string first = given;
                return first.replace(first.find('N'), 1, "0");
            }
            const std::size_t d = editDistance(given, *name);
            // Once a name is chosen, only a strictly closer one replaces it, so among ties the
            // first checked wins; caption names are checked before control names.
            if (d <= bestDistance && (!best || d < bestDistance)) {
                best = *name;
                bestDistance = d;
            }
        }
    }
    return best;
}

std::string unknownField(const Generator& g, const std::string& name) {
    std::string message = "unknown field '" + name + "' for " + g.name;
    // A generator without fields gets no suggestion or field list.
    if (g.fields.empty()) return message + ": it takes no fields";
    if (const auto nearest = nearestName(g, name)) message += "; did you mean " + *nearest + "?";
    message += "; its fields are";
    for (std::size_t i = 0; i < g.fields.size(); ++i) {
        const FieldEntry& f = g.fields[i];
        message += (i == 0 ? " " : ", ") + f.name;
        if (!f.captionName.empty()) message += " (" + f.captionName + ")";
    }
    // Ends by pointing at the generator's own help for the full field table.
    return message + " (" + kProgram + " " + g.name + " --help)";
}

void printHelp(std::ostream& out) {
    out << "Usage:\n"
        << "  " << kProgram << " [--page 2006|today] GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " save-settings PATH [NAME=VALUE]...\n"
        << "  " << kProgram << " save-friends PATH [NAME=VALUE]...\n"
        << "  " << kProgram << " GENERATOR --help\n"
        << "  " << kProgram << " import [--json] [FILE]\n"
        << "  " << kProgram << " [--page 2006|today] profile-page GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " check [--json] GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " themes\n"
        << "  " << kProgram << " --help | --version\n\n"
        << "Prints the code a window of Quillbrook shows for the given field values.\n"
        << "Field names are the control names of the window, or the captions in lower case\n"
        << "with hyphens; fields not given keep the window's start values.\n"
        << "'" << kProgram << " GENERATOR --help' lists the fields of a generator.\n"
        << "'" << kProgram
        << " check' prints each pair of colours in those fields that is hard to\n"
        << "read (WCAG 2 contrast ratio below 4.5:1, or 3:1 for large text and scroll bars).\n"
        << "--page today writes the code for today's profile pages (standards mode, divs);\n"
        << "--page 2006, the default, the code for the 2006 profile page.\n"
        << "'" << kProgram << " themes' lists the themes, one a line: the name, a tab, the file;\n"
        << "'" << kProgram << " page-style theme=NAME' starts from one.\n\n"
        << "Generators:\n";
    for (const Generator& g : generators()) {
        // Pads names to a 14-character column; longer names get a single space.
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
        // The last column is not padded, and trailing spaces from short or empty columns are
        // trimmed before printing.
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
    auto has = [&g](FieldKind kind) {
        return std::any_of(g.fields.begin(), g.fields.end(),
                           [kind](const FieldEntry& f) { return f.kind == kind; });
    };
    out << "\nA field is named by its control name (NAME) or by its caption in lower case with\n"
        << "hyphens (CAPTION NAME). A field not given keeps its start value.\n";
    if (has(FieldKind::Combo)) out << "A combo takes any text as well as its choices.\n";
    if (has(FieldKind::OptionIndex) || has(FieldKind::OptionCaption)) {
        out << "An option takes its number, where one is listed, or its caption in any letter\n"
            << "case.\n";
    }
    if (has(FieldKind::GreyableCheck)) {
        out << "A greyed check box (2), as a settings file may keep it, writes the code of a\n"
            << "cleared one.\n";
    }
    for (const FieldEntry& f : g.fields) {
        if (f.slotCount > 0) {
            // One line covers all slot fields, using the count of the first slot field found.
            out << "N is a slot, 0 to " << f.slotCount - 1 << ".\n";
            break;
        }
    }
    out << "\n";
    std::vector<std::vector<std::string>> rows = {
        {"NAME", "CAPTION NAME", "CAPTION", "START", "CHOICES"}};
    for (const FieldEntry& f : g.fields) {
        std::string choices;
        const Choices numbered = numberedChoices(f);
        // Numbered choices are printed with their numbers; other choices are listed with " | "
        // between them.
        if (!numbered.empty()) {
            for (std::size_t i = 0; i < numbered.size(); ++i) {
                choices += (i == 0 ? "" : " | ") + std::to_string(i) + " " + numbered[i];
            }
        } else {
            choices = joined(f.choices, " | ", " | ");
        }
        // A file-loading field shows its caption in parentheses and "-" for its start value.
        const std::string caption = f.loadsFile     ? "(" + f.caption + ")"
                                    : f.row.empty() ? f.caption
                                                    : f.row + ": " + f.caption;
        rows.push_back({f.name, f.captionName.empty() ? "-" : f.captionName, caption,
                        f.loadsFile ? "-" : "\"" + f.start + "\"", choices});
    }
    // Widths are taken from the header and every row, so each column fits its longest entry.
    std::vector<std::size_t> widths(rows[0].size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const auto& row : rows) printColumns(out, row, widths);
}

}  // namespace

// The message names arguments and paths as given, and those may hold line breaks; they are
// shown escaped so that a failure is always exactly one line.
std::optional<PageKind> pageNamed(const std::string& name) {
    // Only the exact names in kPageKindNames match; any other spelling gives nothing.
    for (const PageKind page : kPageKinds) {
        if (name == kPageKindNames[page]) return page;
    }
    return std::nullopt;
}

std::string oneLine(const std::string& message) {
    std::string shown;
    for (const char c : message) {
        // Read as unsigned so bytes from 0x80 up, such as UTF-8 letters, pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Other control bytes become two lower-case hex digits, for example byte 0x1b as
            // "\x1b" (high nibble 1, low nibble b).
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
        // Splits at the first '=', so the value may itself contain '='. For example, "Text1=a=b"
        // gives the value "a=b".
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
        // Errors name the field as the user typed it, not by its control name.
        const std::optional<std::string> kept = fieldValue(*field->field, name, value, why);
        if (!kept) return std::nullopt;
        given[field->name] = *kept;  // the later of two wins, whichever names they go by
    }
    // settings= and theme= both name the file read first.
    const FieldEntry* fileGiven = nullptr;
    // Only one file-loading field may be given, since each names the file read first.
    for (const FieldEntry& f : g.fields) {
        if (!f.loadsFile || given.count(f.name) == 0) continue;
        if (fileGiven != nullptr) {
            why = "give " + fileGiven->name + "= or " + f.name + "=, not both";
            return std::nullopt;
        }
        fileGiven = &f;
    }
    return FieldValues(std::move(given));
}

// Returns the status so callers can return fail(...) directly as their exit code.
int fail(std::ostream& err, int status, const std::string& message) {
    err << kProgram << ": " << oneLine(message) << "\n";
    return status;
}

int runThemes(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        // Only the first argument is checked for help; any argument otherwise is an error with
        // status 2.
        if (args[0] == "--help" || args[0] == "-h") {
            out << "Usage: " << kProgram << " themes\n"
                << "Lists the themes, one a line: the name, a tab, the file. Quillbrook's own\n"
                << "come first, then the user's. '" << kProgram
                << " page-style theme=NAME' starts from one.\n";
            return 0;
        }
        return fail(err, 2, "themes takes no arguments");
    }
    // Themes are printed in the order listThemes() returns them.
    for (const Theme& theme : listThemes(themeFoldersFromEnvironment())) {
        out << theme.name << '\t' << theme.path << '\n';
    }
    out.flush();
    return 0;
}

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    PageKind page = PageKind::Classic;
    // --page is recognised only as the very first argument, and it takes the next argument with
    // it.
    if (!args.empty() && args[0] == "--page") {
        const std::optional<PageKind> named = args.size() > 1 ? pageNamed(args[1]) : std::nullopt;
        if (!named) {
            return fail(
                err, 2,
                (args.size() > 1 ? "unknown page '" + args[1] + "'" : "--page needs a page") +
                    " (--page 2006 or --page today)");
        }
        page = *named;
        args.erase(args.begin(), args.begin() + 2);
        if (!args.empty() && args[0] == "import") {
            return fail(err, 2, "import takes no --page: it reads both kinds of page");
        }
    }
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

    // import reads standard input; only profile-page uses the page kind chosen above.
    if (first == "import") return runImport({args.begin() + 1, args.end()}, std::cin, out, err);
    if (first == "profile-page")
        return runProfilePage({args.begin() + 1, args.end()}, page, out, err);
    if (first == "check") return runCheck({args.begin() + 1, args.end()}, out, err);
    if (first == "themes") return runThemes({args.begin() + 1, args.end()}, out, err);

    const Generator* generator = nullptr;
    std::string savePath;
    std::size_t firstField = 1;
    // The whole list is scanned, so a later generator matching by name or save command replaces an
    // earlier one. A save command takes PATH as its first argument, and fields start after it.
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

    // --help anywhere among the field arguments prints the generator's help before any field is
    // parsed, so a bad field cannot block it.
    for (std::size_t i = firstField; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            printGeneratorHelp(out, *generator);
            return 0;
        }
    }

    std::string why;
    const std::optional<FieldValues> read =
        readFieldValues(*generator, {args.begin() + firstField, args.end()}, why);
    // Bad arguments give status 2; a failed save or build gives status 1.
    if (!read) return fail(err, 2, why);
    const FieldValues& values = *read;
    if (!savePath.empty()) {
        const Outcome saved = generator->save(values, savePath);
        if (!saved.ok) return fail(err, 1, saved.text);
        return 0;
    }
    const Outcome built = generator->build(values, page);
    if (!built.ok) return fail(err, 1, built.text);
    // The code is printed as built, with no newline added.
    out << built.text;
    out.flush();
    return 0;
}

}  // namespace quillbrook::cli
