#include "style/page_style_contrast.h"

#include "style/page_style_fields.h"

namespace quillbrook {
namespace {

// The size and weight a rule of the code gives its text, falling back to what it inherits:
// the code writes a size of "Normal", which browsers drop, and a greyed check writes no weight.
struct Look {
    std::string size = "Normal";
    bool bold = false;

    Look within(const std::string& ownSize, int ownBold) const {
        return {ownSize == "Normal" ? size : ownSize, ownBold == 2 ? bold : ownBold == 1};
    }
    bool large() const { return isLargeText(size, bold); }
    double measure() const { return large() ? kLargeTextMeasure : kTextMeasure; }
};

// The code writes no text rule without Text Color; its rule writes no weight for a greyed Bold.
Look textLook(const PageStyleSettings& s) {
    return s.Text2.empty() ? Look{} : Look{}.within(s.Combo4, s.Check1 == 1);
}

}  // namespace

FieldColour backgroundBehind(const PageStyleSettings& s, const std::string& pageBackground) {
    if (s.BGC.empty()) return {"Page Background", pageBackground};
    return fieldColour(pageStyleFields(), "BGC", s.BGC);
}

TextLook pageText(const PageStyleSettings& s) {
    if (s.Text2.empty()) return {};
    return {fieldColour(pageStyleFields(), "Text2", s.Text2), textLook(s).large()};
}

std::vector<ColourOnColour> pageStyleContrast(const PageStyleSettings& s,
                                              const std::string& pageBackground) {
    const FieldColour background = backgroundBehind(s, pageBackground);
    const Look link = textLook(s).within(s.Combo6, s.Check8);
    const Look hover = link.within(s.Combo7, s.Check12);
    std::vector<ColourOnColour> poor;
    auto check = [&](const char* what, const char* name, const std::string& colour,
                     double measure) {
        if (auto pair = belowMeasure(what, fieldColour(pageStyleFields(), name, colour), background,
                                     measure)) {
            poor.push_back(std::move(*pair));
        }
    };
    if (!s.Text2.empty()) check("Text on the background", "Text2", s.Text2, pageText(s).measure());
    // The code writes no link rules without Link Color.
    if (!s.Text3.empty()) {
        check("Links on the background", "Text3", s.Text3, link.measure());
        if (!s.Text4.empty()) {
            check("Link hover on the background", "Text4", s.Text4, hover.measure());
        }
    }
    return poor;
}

}  // namespace quillbrook
