// Arbitrary bytes as a saved settings file.
#include "fuzz_input.h"
#include "settings_files/text_file.h"
#include "settings_files/windows1252.h"

using namespace quillbrook;
using namespace quillbrook::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = decodeWindows1252(bytes);
    // Every byte string decodes, and encodes back to the same bytes.
    const auto back = encodeWindows1252(text);
    require(back.has_value() && *back == bytes, "Windows-1252 round trip");
    const std::vector<FileItem> items = splitFileItems(text);
    for (const FileItem& item : items) {
        require(!contains(item.text, "\n") && !contains(item.text, "\r") || item.quoted,
                "a bare item holds no line break", item.text);
    }
    return 0;
}
