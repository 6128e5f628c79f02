#include "cli/generators.h"
#include "cli/record_generator.h"
#include "settings_files/settings_file.h"
#include "style/page_style_fields.h"

namespace quillbrook::cli {

Generator pageStyleGenerator() {
    RecordGenerator<PageStyleSettings> g;
    g.name = "page-style";
    g.summary = "the page style code of the main window (Get Code)";
    g.table = pageStyleFields();
    g.build = always(generatePageStyleCode);
    g.fileField.name = "settings";
    g.fileField.caption = "settings file, read first";
    g.load = [](const std::string& path, std::string& error) {
        std::string reason;
        std::optional<PageStyleSettings> loaded = loadSettingsFile(path, reason);
        if (!loaded) error = cannotLoadMessage(path, reason);
        return loaded;
    };
    g.saveCommand = "save-settings";
    g.save = [](const std::string& path, const PageStyleSettings& s) -> std::optional<std::string> {
        if (auto reason = saveSettingsFile(path, s)) return cannotSaveMessage(path, *reason);
        return std::nullopt;
    };
    return makeGenerator(std::move(g));
}

}  // namespace quillbrook::cli
