#include "cli/cli.h"

#include <algorithm>
#include <iostream>

#include "cli/import_command.h"
#include "common/colour_options.h"
#include "common/version.h"

namespace quillbrook::cli {
namespace {

constexpr const char* kProgram = "quillbrook-code";

const FieldSpec* findField(const Generator& g, const std::string& name) {
    for (const FieldSpec& f : g.fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// Why a value does not suit its field, or nothing.
std::optional<std::string> badValue(const FieldSpec& field, const std::string& value) {
    auto oneOf = [&](std::initializer_list<const char*> allowed) {
        return std::any_of(allowed.begin(), allowed.end(),
                           [&](const char* a) { return value == a; });
    };
    switch (field.kind) {
        case FieldKind::Check012:
            if (!oneOf({"0", "1", "2"})) return field.name + " must be 0, 1 or 2";
            break;
        case FieldKind::Check01:
            if (!oneOf({"0", "1"})) return field.name + " must be 0 or 1";
            break;
        case FieldKind::ColorIndex:
            if (!oneOf({"0", "1", "2", "3", "4"})) return field.name + " must be 0 to 4";
            break;
        case FieldKind::Colour:
            if (std::find(kColourOptions.begin(), kColourOptions.end(), value) ==
                kColourOptions.end())
                return field.name + " must be White, Black, Blue, Green or Red";
            break;
        case FieldKind::Text:
        case FieldKind::Path:
            break;
    }
    return std::nullopt;
}

void printHelp(std::ostream& out) {
    out << "Usage:\n"
        << "  " << kProgram << " GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " save-settings PATH [NAME=VALUE]...\n"
        << "  " << kProgram << " save-friends PATH [NAME=VALUE]...\n"
        << "  " << kProgram << " import [--json] [FILE]\n"
        << "  " << kProgram << " profile-page GENERATOR [NAME=VALUE]...\n"
        << "  " << kProgram << " --help | --version\n\n"
        << "Prints the code a window of Quillbrook shows for the given field values.\n"
        << "Field names are the control names of the window; fields not given keep the\n"
        << "window's start values.\n\nGenerators:\n";
    for (const Generator& g : generators()) {
        out << "  " << g.name << std::string(g.name.size() < 14 ? 14 - g.name.size() : 1, ' ')
            << g.summary << "\n";
    }
}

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

int fail(std::ostream& err, int status, const std::string& message) {
    err << kProgram << ": " << oneLine(message) << "\n";
    return status;
}

}  // namespace

FieldValues::FieldValues(const std::vector<FieldSpec>& fields,
                         std::map<std::string, std::string> given)
    : fields_(fields), given_(std::move(given)) {}

const std::string& FieldValues::text(const std::string& name) const {
    if (auto it = given_.find(name); it != given_.end()) return it->second;
    for (const FieldSpec& f : fields_) {
        if (f.name == name) return f.start;
    }
    static const std::string kEmpty;
    return kEmpty;
}

int FieldValues::number(const std::string& name) const {
    // Only asked of checks and indices, which were checked to be digits before any run.
    const std::string& value = text(name);
    return value.empty() ? 0 : std::stoi(value);
}

bool FieldValues::given(const std::string& name) const { return given_.count(name) != 0; }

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

    std::map<std::string, std::string> given;
    for (std::size_t i = firstField; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos) return fail(err, 2, "'" + arg + "' is not NAME=VALUE");
        const std::string name = arg.substr(0, eq);
        const std::string value = arg.substr(eq + 1);
        const FieldSpec* field = findField(*generator, name);
        if (field == nullptr) {
            return fail(err, 2, "unknown field '" + name + "' for " + generator->name);
        }
        if (auto why = badValue(*field, value)) return fail(err, 2, *why);
        given[name] = value;  // the later of two wins
    }

    const FieldValues values(generator->fields, std::move(given));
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
