/*
 * Builds the page-style generator over PageStyleSettings: fields come from the page style field
 * table, a settings file field loads a whole record through loadSettingsFile, save-settings writes
 * one with saveSettingsFile, and building never fails.
 */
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
    g.load = loadSettingsFile;
    g.saveCommand = "save-settings";
    g.save = saveSettingsFile;
    return makeGenerator(std::move(g));
}

}  // namespace quillbrook::cli
