/*
 * Checks how a page's body background is read from its style sheets. bodyBackground parses the
 * HTML, profilePageBackground gives the result for each page kind, and readCssColour confirms each
 * kind's value parses as a colour.
 */
#include "preview/page_background.h"

#include <gtest/gtest.h>

#include "common/css_colour.h"
#include "preview/preview_page.h"

namespace quillbrook {
namespace {

TEST(PageBackground, IsWhatTheProfilePagesStyleSheetGivesItsBody) {
    // The classic sample page and its kind-based lookup must agree on the same value.
    EXPECT_EQ(bodyBackground(profilePageHtml()), "#e5e5e5");
    EXPECT_EQ(profilePageBackground(PageKind::Classic), "#e5e5e5");
    // Every kind of page gives its text a background that reads as a colour.
    for (const PageKind kind : kPageKinds) {
        EXPECT_TRUE(readCssColour(profilePageBackground(kind)).has_value());
    }
}

// Tags and property names match in any case, and the value is lowercased ("Navy" gives "navy"). A
// shorthand yields only its colour, and a selector list that includes body counts. A later rule
// wins, even across style blocks, while a rule without a background does not erase an earlier one.
// Qualified or nested body selectors, background-image alone, inline style attributes and a
// cut-off tag all give "". An unterminated rule is still read.
TEST(PageBackground, ReadsTheLastBodyRuleThatSetsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"<style>body{background:#fff url(x.png) no-repeat}</style>", "#fff"},
        {"<STYLE type=text/css>td { background-color: red }\nBODY {\n  Background-Color: Navy;\n}"
         "</STYLE>",
         "navy"},
        {"<style>html, body { background: white }</style>", "white"},
        {"<style>body { background-color: #111 } body { background-color: #222 }</style>", "#222"},
        {"<style>body { background-color: #111 }</style><style>body { color: red }</style>"
         "<style>body{background:teal}</style>",
         "teal"},
        {"<style>body.dark { background-color: #111 } td body { background: red }</style>", ""},
        {"<style>body { color: red; background-image: url(a.png) }</style>", ""},
        {"<body style=\"background-color: red\">", ""},
        {"<style>body { background-color: #111", "#111"},
        {"<style", ""},
        {"", ""},
    };
    for (const auto& [page, background] : cases) {
        EXPECT_EQ(bodyBackground(page), background) << page;
    }
}

}  // namespace
}  // namespace quillbrook
