#include "falling_text/falling_text_code.h"

#include <cstring>

#include "common/colour_options.h"
#include "common/copy_piece.h"
#include "common/whole_number.h"

namespace quillbrook {
namespace {

enum class Kind {
    A,  // the plain column
    B,  // a space between the span's and the font's start tags
    C,  // no space between the font's and the span's end tags
};

struct FallingTextColumn {
    int left;
    int top;
    int height;
    int scrollAmount;
    Kind kind;
    bool spaceAfter;
};

// In output order, which is not the order of their places on the page.
constexpr std::array<FallingTextColumn, 24> kColumns = {{
    {130, 150, 548, 5, Kind::A, true},  {177, 170, 388, 3, Kind::A, true},
    {225, 190, 324, 5, Kind::A, true},  {265, 180, 499, 5, Kind::A, true},
    {325, 160, 411, 5, Kind::A, false}, {239, 190, 251, 5, Kind::A, true},
    {141, 150, 221, 1, Kind::A, true},  {289, 170, 230, 7, Kind::A, true},
    {108, 230, 241, 5, Kind::B, false}, {370, 190, 386, 2, Kind::A, true},
    {394, 150, 484, 2, Kind::A, true},  {430, 170, 442, 2, Kind::A, true},
    {475, 200, 423, 3, Kind::C, true},  {559, 170, 541, 6, Kind::A, true},
    {580, 200, 423, 2, Kind::A, true},  {533, 170, 385, 5, Kind::A, true},
    {614, 200, 332, 1, Kind::A, true},  {651, 250, 386, 3, Kind::A, true},
    {684, 290, 514, 5, Kind::A, false}, {658, 180, 247, 1, Kind::A, true},
    {694, 160, 216, 1, Kind::A, true},  {738, 200, 392, 2, Kind::A, true},
    {753, 150, 544, 1, Kind::A, true},  {800, 180, 404, 5, Kind::A, false},
}};

constexpr std::string_view kBigStart = "<big>";
constexpr std::string_view kBigEnd = "</big>";

// The code for one colour with every column's text left out, and where the texts go. Each
// keystroke then costs 25 slices of it and 24 copies of the text.
struct Frame {
    std::string colour;
    std::string code;
    std::array<std::size_t, kColumns.size()> slots{};
};

void makeFrame(Frame& frame, std::string_view colour) {
    frame.colour = colour;
    std::string& code = frame.code;
    code.clear();
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const FallingTextColumn& c = kColumns[i];
        code += R"(<marquee behavior="scroll" direction="down" scrollamount=")";
        code += std::to_string(c.scrollAmount);
        code += R"(" style="position:absolute; left:)";
        code += std::to_string(c.left);
        code += "px; top:";
        code += std::to_string(c.top);
        code += "px; width:16px; height:";
        code += std::to_string(c.height);
        code += c.kind == Kind::B ? R"(px;"><span style="color: !important;"> <font color=)"
                                  : R"(px;"><span style="color: !important;"><font color=)";
        code += colour;
        code += '>';
        frame.slots[i] = code.size();
        code += c.kind == Kind::C ? "</font></span></marquee>" : "</font> </span></marquee>";
        if (c.spaceAfter) code += ' ';
    }
}

// The frames of the five colour options are made once and never change, so every thread
// can share them; any other colour text gets a frame of its own.
const Frame* optionFrame(std::string_view colour) {
    static const std::array<Frame, kColourOptions.size()> frames = [] {
        std::array<Frame, kColourOptions.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i) makeFrame(made[i], kColourOptions[i]);
        return made;
    }();
    for (const Frame& frame : frames) {
        if (frame.colour == colour) return &frame;
    }
    return nullptr;
}

// The frame with shown in each of its slots. Filled in place: one allocation, then one copy
// per piece with no size checks between.
std::string fill(const Frame& frame, std::string_view shown) {
    const std::string_view code = frame.code;
    std::string out(code.size() + frame.slots.size() * shown.size(), '\0');
    char* to = out.data();
    // The frame's pieces are all long, so they go straight to memcpy.
    std::size_t from = 0;
    for (const std::size_t slot : frame.slots) {
        std::memcpy(to, code.data() + from, slot - from);
        to = copyPiece(to + (slot - from), shown);
        from = slot;
    }
    std::memcpy(to, code.data() + from, code.size() - from);
    return out;
}

std::string columns(std::string_view shown, std::string_view colour) {
    if (const Frame* option = optionFrame(colour)) return fill(*option, shown);
    Frame own;  // made here only, as even an unused one cost a clearing per keystroke
    makeFrame(own, colour);
    return fill(own, shown);
}

std::string wrapInBig(std::string_view text, long size) {
    std::string wrapped;
    const auto n = static_cast<std::size_t>(size);
    wrapped.reserve(n * (kBigStart.size() + kBigEnd.size()) + text.size());
    for (std::size_t i = 0; i < n; ++i) wrapped += kBigStart;
    wrapped += text;
    for (std::size_t i = 0; i < n; ++i) wrapped += kBigEnd;
    return wrapped;
}

}  // namespace

FallingTextCode buildFallingTextCode(std::string_view text, FallingTextMode mode,
                                     std::string_view sizeText, std::string_view colour) {
    // The code is built straight into the result: moving it in afterwards cost a stall.
    if (mode == FallingTextMode::Normal) return {.built = true, .code = columns(text, colour)};
    FallingTextCode result;
    const std::optional<long> size = parseWholeNumber(sizeText);
    if (!size) {
        result.bigText.emplace();
        return result;
    }
    result.sizeCapped = *size > kMaxFallingTextSize;
    const long wrappers = result.sizeCapped ? kMaxFallingTextSize : *size < 0 ? 0 : *size;
    result.bigText = wrapInBig(text, wrappers);
    result.code = columns(*result.bigText, colour);
    result.built = true;
    return result;
}

}  // namespace quillbrook
