#include "cli/generators.h"
#include "style/page_style.h"

namespace quillbrook::cli {
namespace {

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

}  // namespace

Generator pageStyleGenerator() {
    Generator g;
    g.name = "page-style";
    g.summary = "the page style code of the main window (Get Code)";
    g.fields = pageStyleFields();
    g.build = [](const FieldValues& values) {
        return Outcome::success(generatePageStyleCode(settingsFrom(values, PageStyleSettings{})));
    };
    return g;
}

}  // namespace quillbrook::cli
