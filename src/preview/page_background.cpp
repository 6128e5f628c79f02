/*
 * Finds the colour a page's style sheets give its body. bodyBackground lower-cases the page and
 * walks each <style> element rule by rule. From the rules whose selectors include body, it keeps
 * the last colour that backgroundColourIn reads from a declaration. profilePageBackground does
 * this once for each page kind.
 */
#include "preview/page_background.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "common/css_colour.h"
#include "preview/preview_page.h"

namespace quillbrook {
namespace {

// Text made only of blanks gives empty here, before substr could be handed npos.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty parts are kept: "a," gives "a" and "", because the loop runs once more when from equals
// the size.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find(at, from), text.size());
        parts.push_back(trimmed(text.substr(from, end - from)));
        from = end + 1;
    }
    return parts;
}

// The colour in one declaration of a body rule: all of background-color's value, or the word
// of the background shorthand that is a colour; empty for any other declaration.
std::string backgroundColourIn(const std::string& declaration) {
    const std::size_t colon = declaration.find(':');
    if (colon == std::string::npos) return {};
    const std::string property = trimmed(declaration.substr(0, colon));
    const std::string value = trimmed(declaration.substr(colon + 1));
    if (property == "background-color") return value;
    if (property != "background") return {};
    std::string words = value;
    std::replace_if(
        words.begin(), words.end(), [](char c) { return std::isspace(c) != 0; }, ' ');
    // The first word that readCssColour accepts is the answer; later words are not looked at.
    for (const std::string& word : split(words, ' ')) {
        if (readCssColour(word)) return word;
    }
    return {};
}

}  // namespace

std::string bodyBackground(const std::string& pageHtml) {
    // Lower-casing lets tags, selectors and properties match in any case, so the colour also comes
    // back lower-cased: "#FFF" is returned as "#fff".
    std::string page = pageHtml;
    std::transform(page.begin(), page.end(), page.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string found;
    for (std::size_t style = page.find("<style"); style != std::string::npos;
         style = page.find("<style", style + 1)) {
        const std::size_t sheetEnd = std::min(page.find("</style", style), page.size());
        const std::size_t tagEnd = page.find('>', style);
        if (tagEnd >= sheetEnd) continue;
        // Each rule runs from the end of the one before to its closing brace.
        for (std::size_t rule = tagEnd + 1; rule < sheetEnd;) {
            const std::size_t open = page.find('{', rule);
            if (open >= sheetEnd) break;
            // A rule with no closing brace runs to the end of its sheet, and close + 1 then ends
            // the loop.
            const std::size_t close = std::min(page.find('}', open), sheetEnd);
            const std::vector<std::string> selectors = split(page.substr(rule, open - rule), ',');
            // Only an exact "body" among the selectors counts; "html body" does not.
            if (std::find(selectors.begin(), selectors.end(), "body") != selectors.end()) {
                for (const std::string& declaration :
                     split(page.substr(open + 1, close - open - 1), ';')) {
                    if (std::string colour = backgroundColourIn(declaration); !colour.empty()) {
                        // A later setting replaces an earlier one, so the last one in the page
                        // wins.
                        found = colour;
                    }
                }
            }
            rule = close + 1;
        }
    }
    return found;
}

// Each page is parsed once, on the first call. The strings outlive every caller, so the reference
// stays valid.
const std::string& profilePageBackground(PageKind kind) {
    // One entry for each kind, in the order of PageKind.
    static const PerPageKind<std::string> backgrounds = {
        bodyBackground(profilePageHtml(PageKind::Classic)),
        bodyBackground(profilePageHtml(PageKind::Today))};
    return backgrounds[kind];
}

}  // namespace quillbrook
