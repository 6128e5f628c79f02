#include <algorithm>

#include "cli/cli.h"
#include "cli/import_command.h"
#include "settings_files/settings_file.h"

namespace quillbrook::cli {
namespace {

int usage(std::ostream& err, const std::string& why) {
    return fail(err, 2, why + " (usage: quillbrook-code check [--json] GENERATOR [NAME=VALUE]...)");
}

// "text-color on background-color": the fields by their caption names.
std::string pairName(const ColourOnColour& pair) {
    return captionName(pair.foreground) + " on " + captionName(pair.background);
}

}  // namespace

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    std::vector<std::string> rest;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else {
            rest.push_back(arg);
        }
    }
    if (rest.empty()) return usage(err, "check needs a generator");
    const Generator* generator = generatorNamed(rest[0]);
    if (generator == nullptr) return usage(err, "unknown generator '" + rest[0] + "'");

    // Code that stands on the page is measured against the main window's settings: its start
    // values, or a settings file given as settings=PATH where the generator has no file field
    // of that name itself. The page is the 2006 one until the command takes a kind of page.
    PageBehind page;
    std::string pagePath;
    std::vector<std::string> fields;
    const bool ownSettings = std::any_of(generator->fields.begin(), generator->fields.end(),
                                         [](const FieldEntry& f) { return f.name == "settings"; });
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (generator->check && !ownSettings && rest[i].rfind("settings=", 0) == 0) {
            pagePath = rest[i].substr(9);  // the later of two wins
        } else {
            fields.push_back(rest[i]);
        }
    }
    std::string why;
    const std::optional<FieldValues> values = readFieldValues(*generator, fields, why);
    if (!values) return fail(err, 2, why);
    if (!pagePath.empty()) {
        std::string reason;
        std::optional<PageStyleSettings> loaded = loadSettingsFile(pagePath, reason);
        if (!loaded) return fail(err, 1, cannotLoadMessage(pagePath, reason));
        page.style = std::move(*loaded);
    }

    CheckOutcome checked;
    if (generator->check) checked = generator->check(*values, page);
    if (!checked.ok) return fail(err, 1, checked.reason);
    if (json) {
        out << "[";
        const char* separator = "\n  ";
        for (const ColourOnColour& p : checked.poor) {
            out << separator << "{\"foreground\": " << jsonString(captionName(p.foreground))
                << ", \"background\": " << jsonString(captionName(p.background))
                << ", \"ratio\": " << ratioText(p.ratio) << ", \"needs\": " << ratioText(p.measure)
                << ", \"note\": " << jsonString(readabilityNote(p)) << "}";
            separator = ",\n  ";
        }
        out << (checked.poor.empty() ? "]\n" : "\n]\n");
    } else {
        for (const ColourOnColour& p : checked.poor) {
            out << pairName(p) << ": " << ratioText(p.ratio) << ":1 (needs " << ratioText(p.measure)
                << ":1)\n";
        }
    }
    out.flush();
    return 0;
}

}  // namespace quillbrook::cli
