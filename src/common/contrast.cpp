/*
 * Implements the WCAG 2 contrast arithmetic and the checks on it: colours parsed from CSS text
 * become luminances, two luminances give a ratio, and belowMeasure keeps a pair only when both
 * colours parse and the ratio falls short. poorPairs gathers found pairs in order, readabilityNote
 * words one, and isLargeText reads an absolute font size in points.
 */
#include "common/contrast.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace quillbrook {
namespace {

double linear(int component) {
    const double c = component / 255.0;
    // Below the knee the curve is a straight line; 128 gives 0.502, above it, so about 0.216.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::string lowerTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    std::string lower = text.substr(first, last - first + 1);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A font size in points, where the text is an absolute CSS size.
std::optional<double> pointsOf(const std::string& fontSize) {
    // Spaces and tabs at either end go and case is ignored, so " 24PX " reads as "24px".
    const std::string size = lowerTrimmed(fontSize);
    // The keywords at the browsers' sizes in pixels.
    struct Keyword {
        const char* name;
        double pixels;
    };
    static constexpr Keyword kKeywords[] = {{"xx-small", 9},  {"x-small", 10},  {"small", 13},
                                            {"medium", 16},   {"large", 18},    {"x-large", 24},
                                            {"xx-large", 32}, {"xxx-large", 48}};
    for (const Keyword& k : kKeywords) {
        // Pixels count 0.75 points each: "large" is 18 px, so 13.5 pt.
        if (size == k.name) return k.pixels * 0.75;
    }
    double number = 0;
    const char* end = size.data() + size.size();
    const auto [rest, error] = std::from_chars(size.data(), end, number);
    if (error != std::errc() || rest == size.data()) return std::nullopt;
    // The rest must be exactly the unit: "120%", "1.2em" or "14 pt" with a space give nothing.
    const std::string_view unit(rest, end - rest);
    if (unit == "pt") return number;
    if (unit == "px") return number * 0.75;
    return std::nullopt;
}

}  // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Adding 0.05 to both keeps the ratio finite for black: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string ratioText(double ratio) {
    // The small allowance keeps a ratio of exactly 4.5 that the arithmetic made 4.4999... at 4.5.
    const long tenths = static_cast<long>(std::floor(ratio * 10 + 1e-9));
    // A ratio of 4.5 makes 45 tenths and "4.5"; 3.04 makes 30 tenths and so "3".
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

std::optional<ColourOnColour> belowMeasure(std::string what, const FieldColour& colour,
                                           const FieldColour& on, double measure) {
    const std::optional<Rgb> front = readCssColour(colour.colour);
    const std::optional<Rgb> back = readCssColour(on.colour);
    // A text that reads as no colour leaves the pair unjudged rather than poor.
    if (!front || !back) return std::nullopt;
    const double ratio = contrastRatio(*front, *back);
    // A ratio equal to the measure reads well.
    if (ratio >= measure) return std::nullopt;
    return ColourOnColour{std::move(what), colour.caption, on.caption, ratio, measure};
}

std::vector<ColourOnColour> poorPairs(std::initializer_list<std::optional<ColourOnColour>> pairs) {
    std::vector<ColourOnColour> poor;
    for (const std::optional<ColourOnColour>& pair : pairs) {
        if (pair) poor.push_back(*pair);
    }
    return poor;
}

std::string readabilityNote(const ColourOnColour& pair) {
    return pair.what + ": contrast " + ratioText(pair.ratio) + ":1, hard to read (" +
           ratioText(pair.measure) + ":1 or more reads well)";
}

bool isLargeText(const std::string& fontSize, bool bold) {
    const std::optional<double> points = pointsOf(fontSize);
    // Bold lowers the bound from 18 to 14 points: bold "14pt" and "x-large" (24 px, 18 pt) are
    // large, and a size that does not parse never is.
    return points && (*points >= 18 || (bold && *points >= 14));
}

}  // namespace quillbrook
