/*
 * Runs the falling-text generator through the command line and checks its output by its size and
 * by counting pieces in it. The output holds 24 columns, and each one carries the colour name and
 * the text. Its length is therefore a fixed 5012 bytes plus 24 times the length of the colour name
 * and the text. Big mode, its size field and bad values are checked too. Exit status 1 marks a
 * size that is not a number, and status 2 marks a usage error.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"

namespace {

using quillbrook::testing::runCli;

// Counts matches that do not overlap, because each search resumes after the whole needle; for
// "aaaa" and "aa" it gives 2.
std::size_t count(const std::string& haystack, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size())) {
        ++n;
    }
    return n;
}

// The fixed start of the first column, up to the colour name, which the start output must begin
// with.
const std::string kFirstColumnStart =
    "<marquee behavior=\"scroll\" direction=\"down\" scrollamount=\"5\" "
    "style=\"position:absolute; left:130px; top:150px; width:16px; height:548px;\">"
    "<span style=\"color: !important;\"><font color=";

TEST(FallingTextCli, WithoutFieldsBuildsTheStartStateInWhite) {
    const auto r = runCli({"falling-text"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // With no text, each of the 24 columns adds only the 5 bytes of White.
    EXPECT_EQ(r.out.size(), 5012u + 24 * 5);
    // The 32 bytes after the prefix close the first column and add the single space that parts it
    // from the next; the last column, checked below, ends without that space.
    EXPECT_EQ(r.out.substr(0, kFirstColumnStart.size() + 32),
              kFirstColumnStart + "White></font> </span></marquee> ");
    const std::string end = "White></font> </span></marquee>";
    EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end);
}

TEST(FallingTextCli, FieldsReachEveryColumn) {
    const auto r = runCli({"falling-text", "Text1=Hi there", "colorIndex=4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.out, "<font color=Red>Hi there</font>"), 24u);
    // Red is 3 bytes and Hi there is 8, so each column adds 11.
    EXPECT_EQ(r.out.size(), 5012u + 24 * (3 + 8));

    // The value is everything after the first '=', line breaks included; the later one wins.
    const auto raw = runCli({"falling-text", "Text1=x", "Text1=a=b\nc", "colorIndex=1"});
    ASSERT_EQ(raw.status, 0) << raw.err;
    EXPECT_EQ(count(raw.out, "<font color=Black>a=b\nc</font>"), 24u);
    // The text brings the only line breaks in the output, one per column.
    EXPECT_EQ(count(raw.out, "\n"), 24u);
}

TEST(FallingTextCli, BigModeWrapsTheTextSizeTimes) {
    // Spaces around the size are accepted: " 2 " gives two <big> wraps per column.
    const auto two = runCli({"falling-text", "Text1=Hi", "Check1=1", "Text3= 2 "});
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(count(two.out, "<font color=White><big><big>Hi</big></big></font>"), 24u);

    // Without Text3 the start size of 1 gives a single wrap.
    const auto start = runCli({"falling-text", "Text1=Hi", "Check1=1"});
    EXPECT_EQ(count(start.out, "<font color=White><big>Hi</big></font>"), 24u);

    // In big mode a size below zero gives the same code as normal mode.
    const auto negative = runCli({"falling-text", "Text1=Hi", "Check1=1", "Text3=-4"});
    const auto normal = runCli({"falling-text", "Text1=Hi", "Check1=0", "Text3=-4"});
    ASSERT_EQ(negative.status, 0);
    EXPECT_EQ(negative.out, normal.out);

    // A size above 100 is cut to 100 wraps per column.
    const auto capped = runCli({"falling-text", "Text1=Hi", "Check1=1", "Text3=5000"});
    ASSERT_EQ(capped.status, 0) << capped.err;
    EXPECT_EQ(count(capped.out, "<big>"), 24u * 100);
    EXPECT_EQ(count(capped.out, "</big>"), 24u * 100);
}

TEST(FallingTextCli, BigModeWithASizeThatIsNotANumberFails) {
    for (const char* size : {"Text3=", "Text3=abc", "Text3=1.5"}) {
        SCOPED_TRACE(size);
        const auto r = runCli({"falling-text", "Text1=Hi", "Check1=1", size});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "quillbrook-code: size is not a number\n");
    }
    // Normal mode never reads the size.
    EXPECT_EQ(runCli({"falling-text", "Check1=0", "Text3=abc"}).status, 0);
}

TEST(FallingTextCli, BadFieldValuesAreUsageErrors) {
    // A check value out of range, a colour out of range or unknown, an unknown field and a field
    // without '=' each exit 2 with exactly one line on stderr.
    for (const char* arg : {"Check1=2", "colorIndex=5", "colorIndex=Rouge", "Text2=x", "Text1"}) {
        SCOPED_TRACE(arg);
        const auto r = runCli({"falling-text", arg});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(count(r.err, "\n"), 1u);
    }
}

}  // namespace
