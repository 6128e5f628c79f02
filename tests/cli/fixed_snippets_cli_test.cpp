/*
 * Checks each generator that prints a fixed text. Its output must equal, byte for byte, the text
 * returned by the matching quillbrook function, including its CRLF line ends, and must match a set
 * length. Any field given to such a generator is refused with exit status 2 and a message that
 * names the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli_runner.h"
#include "fixed_snippets/fixed_texts.h"

namespace {

using quillbrook::testing::runCli;

// Ties a generator name to the function that returns its expected text and to that text's length
// in bytes.
struct FixedRun {
    const char* generator;
    const std::string& (*code)();
    std::size_t length;
};

// Lets gtest print a parameter by its generator name in failure messages.
void PrintTo(const FixedRun& r, std::ostream* os) { *os << r.generator; }

class FixedSnippetCli : public ::testing::TestWithParam<FixedRun> {};

TEST_P(FixedSnippetCli, PrintsTheFixedTextWithItsCrLf) {
    const FixedRun& r = GetParam();
    const auto result = runCli({r.generator});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, r.code());
    // Checking the length guards the expected text too, so a change to that text shows up here.
    EXPECT_EQ(result.out.size(), r.length);
    EXPECT_EQ(result.err, "");
}

TEST_P(FixedSnippetCli, TakesNoFields) {
    const auto result = runCli({GetParam().generator, "Text1=x"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Text1"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(All, FixedSnippetCli,
                         ::testing::Values(FixedRun{"blog-step1", quillbrook::blogStep1Code, 161},
                                           FixedRun{"blog-step2", quillbrook::blogStep2Code, 339},
                                           FixedRun{"contact-box", quillbrook::contactBoxCode, 223},
                                           FixedRun{"url-table", quillbrook::urlTableCode, 309}),
                         [](const auto& info) {
                             // Test names may not hold hyphens, so blog-step1 becomes blogstep1.
                             std::string name = info.param.generator;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
