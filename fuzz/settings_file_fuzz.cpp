// Arbitrary bytes as a ".mys" settings file.
#include "common/windows1252.h"
#include "fuzz_input.h"
#include "settings_files/settings_file.h"

using namespace quillbrook;
using namespace quillbrook::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every byte string decodes, and encodes back to the same bytes.
    const auto back = encodeWindows1252(decodeWindows1252(bytes));
    require(back.has_value() && *back == bytes, "Windows-1252 round trip");

    std::string error;
    const auto settings = parseSettingsFile(bytes, error);
    if (!settings) {
        require(!error.empty(), "a file that does not load says why");
        return 0;
    }
    for (const int* check : settings->checks()) {
        require(*check >= 0 && *check <= 2, "a loaded check holds 0, 1 or 2");
    }
    // What loaded and can be stored saves and loads back the same.
    if (findUnstorableText(*settings)) return 0;
    std::string saveError;
    const auto saved = settingsFileBytes(*settings, saveError);
    require(saved.has_value(), "storable settings save", saveError);
    const auto again = parseSettingsFile(*saved, error);
    require(again.has_value() && *again == *settings, "saved settings load back the same", *saved);
    return 0;
}
