#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillbrook {

// Larger sizes count as this: each unit adds 11 characters to all 24 columns, so an
// unbounded size would let one keystroke build megabytes of code.
inline constexpr long kMaxFallingTextSize = 100;

enum class FallingTextMode { Normal, Big };

struct FallingTextCode {
    // False only in big mode when the size text is not a whole number: the caller keeps
    // its previous output.
    bool built = false;
    std::string code;
    // Big mode only: the text wrapped in the <big> tags (empty when not built). Normal mode
    // leaves it unset, and the window's buffer untouched.
    std::optional<std::string> bigText;
    // The size was above kMaxFallingTextSize and counted as that.
    bool sizeCapped = false;
};

// The 24 marquee columns showing text (or, in big mode, text wrapped sizeText times in
// <big>) in the given colour. Nothing in text or colour is escaped or checked.
FallingTextCode buildFallingTextCode(std::string_view text, FallingTextMode mode,
                                     std::string_view sizeText, std::string_view colour);

}  // namespace quillbrook
