#include "cli/generators.h"
#include "settings_files/settings_file.h"
#include "style/page_style.h"

namespace quillbrook::cli {
namespace {

constexpr const char* kSettingsField = "settings";

std::vector<FieldSpec> pageStyleFields() {
    const PageStyleSettings defaults;
    std::vector<FieldSpec> fields;
    const auto texts = defaults.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        fields.push_back({PageStyleSettings::kTextNames[i], FieldKind::Text, *texts[i]});
    }
    for (const char* name : PageStyleSettings::kCheckNames) {
        fields.push_back({name, FieldKind::Check012, "0"});
    }
    fields.push_back({kSettingsField, FieldKind::Path, ""});
    return fields;
}

PageStyleSettings settingsFrom(const FieldValues& values, PageStyleSettings s) {
    const auto texts = s.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const char* name = PageStyleSettings::kTextNames[i];
        if (values.given(name)) *texts[i] = values.text(name);
    }
    const auto checks = s.checks();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const char* name = PageStyleSettings::kCheckNames[i];
        if (values.given(name)) *checks[i] = values.number(name);
    }
    return s;
}

// The settings of a run: the file given with settings= first, the fields on top.
std::optional<PageStyleSettings> settingsOfRun(const FieldValues& values, std::string& error) {
    PageStyleSettings base;
    if (values.given(kSettingsField)) {
        const std::string& path = values.text(kSettingsField);
        std::string reason;
        const std::optional<PageStyleSettings> loaded = loadSettingsFile(path, reason);
        if (!loaded) {
            error = cannotLoadMessage(path, reason);
            return std::nullopt;
        }
        base = *loaded;
    }
    return settingsFrom(values, base);
}

}  // namespace

Generator pageStyleGenerator() {
    Generator g;
    g.name = "page-style";
    g.summary = "the page style code of the main window (Get Code)";
    g.fields = pageStyleFields();
    g.build = [](const FieldValues& values) {
        std::string error;
        const std::optional<PageStyleSettings> s = settingsOfRun(values, error);
        if (!s) return Outcome::failure(error);
        return Outcome::success(generatePageStyleCode(*s));
    };
    g.saveCommand = "save-settings";
    g.save = [](const FieldValues& values, const std::string& path) {
        std::string error;
        const std::optional<PageStyleSettings> s = settingsOfRun(values, error);
        if (!s) return Outcome::failure(error);
        if (auto reason = saveSettingsFile(path, *s)) {
            return Outcome::failure(cannotSaveMessage(path, *reason));
        }
        return Outcome::success("");
    };
    return g;
}

}  // namespace quillbrook::cli
