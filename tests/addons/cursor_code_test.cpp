/*
 * Checks the cursor builder's plain functions: the shape of the catalogue base address, the fixed
 * instruction text, and generateCursorCode for a typed number. Each generated case expects the
 * typed text placed unchanged into both cursor urls, the one for BODY and the one for links. The
 * text sits between the base's /Cursors/ path and a .cur suffix.
 */
#include "addons/cursor_code.h"

#include <gtest/gtest.h>

#include <string>

namespace quillbrook {
namespace {

// Copied into a std::string so the tests can use rfind, substr and find on it.
const std::string kBase = CursorCatalogueBase;

TEST(CursorCatalogueBase, IsSchemeAndHostWithoutTrailingSlash) {
    const std::string scheme = "http://";
    // rfind from position 0 can only match at the very start, so this is a starts-with check.
    ASSERT_EQ(kBase.rfind(scheme, 0), 0u) << kBase;
    const std::string host = kBase.substr(scheme.size());
    EXPECT_FALSE(host.empty());
    // A slash in the host part would double up once callers append "/Cursors/" to the base.
    EXPECT_EQ(host.find('/'), std::string::npos) << kBase;
}

TEST(CursorInstruction, NamesTheIndexPageAndKeepsItsSpacing) {
    // Runs of spaces are compared exactly. The gap after "here" is where the window lays its
    // number box over the label.
    EXPECT_EQ(cursorInstruction(),
              "Goto http://www.cursorcatalogue.net"
              "/Cursors/Cursors.html and find the cursor that you want type the number in "
              "here       then copy the code below and paste it into the About Me section "
              "on  your myspace Page");
}

struct CursorCase {
    const char* name;
    std::string number;
    std::string expected;
};

class CursorCode : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorCode, WritesTheNumberIntoBothAddresses) {
    const CursorCase& c = GetParam();
    EXPECT_EQ(generateCursorCode(c.number), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CursorCode,
    ::testing::Values(
        CursorCase{"Number", "12",
                   "<STYLE TYPE=\"text/css\">p {align=justify}"
                   "BODY{cursor: url(http://www.cursorcatalogue.net/Cursors/12.cur), auto;}"
                   "a {cursor: url(http://www.cursorcatalogue.net/Cursors/12.cur), auto;}</STYLE>"},
        // cleared box: the file name is just ".cur"
        CursorCase{"Empty", "",
                   "<STYLE TYPE=\"text/css\">p {align=justify}"
                   "BODY{cursor: url(http://www.cursorcatalogue.net/Cursors/.cur), auto;}"
                   "a {cursor: url(http://www.cursorcatalogue.net/Cursors/.cur), auto;}</STYLE>"},
        // not a number: goes in as typed
        CursorCase{
            "OddText", " 7a\"",
            "<STYLE TYPE=\"text/css\">p {align=justify}"
            "BODY{cursor: url(http://www.cursorcatalogue.net/Cursors/ 7a\".cur), auto;}"
            "a {cursor: url(http://www.cursorcatalogue.net/Cursors/ 7a\".cur), auto;}</STYLE>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillbrook
