// Arbitrary bytes as a friend list file.
#include "common/windows1252.h"
#include "friends/friend_list_file.h"
#include "fuzz_input.h"

using namespace quillbrook;
using namespace quillbrook::fuzz;

// Decoding as Windows-1252 turns any byte string into text before it is parsed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        decodeWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string error;
    const auto list = parseFriendList(text, error);
    if (!list) {
        require(!error.empty(), "a list that does not load says why");
        return 0;
    }
    FriendGrid grid;
    list->applyTo(grid);
    // What loaded and can be saved saves and loads back the same.
    if (unsavableFriendListText(grid)) return 0;
    const std::string saved = friendListFileText(grid);
    const auto bytes = encodeWindows1252(saved);
    require(bytes.has_value(), "a savable list encodes", saved);
    // The same error string is reused, so on failure it holds this second parse's reason.
    const auto again = parseFriendList(decodeWindows1252(*bytes), error);
    require(again.has_value(), "a saved list loads", error);
    FriendGrid reloaded;
    again->applyTo(reloaded);
    // The grids are compared after applyTo, not the file texts.
    require(reloaded == grid, "a saved list loads back the same", saved);
    return 0;
}
