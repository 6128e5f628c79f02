/*
 * Checks buildFallingTextCode, which writes 24 absolutely placed marquee columns that each scroll
 * the shown text downward in the given colour. expectedCode rebuilds the whole output from a plain
 * table of column positions, heights and speeds plus three markup variants, and the parameterised
 * cases compare the builder's output with it. Other tests pin the total length, the first column,
 * line breaks, sizes that are not numbers, and the cap on the big size at 100. In Big mode the
 * text is wrapped in as many big tags as the size gives; zero and negative sizes add none.
 */
#include "falling_text/falling_text_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quillbrook {
namespace {

using Mode = FallingTextMode;

// The expected code assembled piece by piece from the column template and table, so the
// builder's precomputed joints are checked against a plain reading of the layout.
std::string expectedCode(const std::string& shown, const std::string& colour) {
    struct Row {
        int left, top, height, amount;
        char kind;
        const char* after;
    };
    // Each row feeds one column: left, top and height go into the style as px values, amount
    // becomes scrollamount, kind picks the markup variant, and after is what follows the column,
    // either a space or nothing.
    const Row rows[24] = {
        {130, 150, 548, 5, 'A', " "}, {177, 170, 388, 3, 'A', " "}, {225, 190, 324, 5, 'A', " "},
        {265, 180, 499, 5, 'A', " "}, {325, 160, 411, 5, 'A', ""},  {239, 190, 251, 5, 'A', " "},
        {141, 150, 221, 1, 'A', " "}, {289, 170, 230, 7, 'A', " "}, {108, 230, 241, 5, 'B', ""},
        {370, 190, 386, 2, 'A', " "}, {394, 150, 484, 2, 'A', " "}, {430, 170, 442, 2, 'A', " "},
        {475, 200, 423, 3, 'C', " "}, {559, 170, 541, 6, 'A', " "}, {580, 200, 423, 2, 'A', " "},
        {533, 170, 385, 5, 'A', " "}, {614, 200, 332, 1, 'A', " "}, {651, 250, 386, 3, 'A', " "},
        {684, 290, 514, 5, 'A', ""},  {658, 180, 247, 1, 'A', " "}, {694, 160, 216, 1, 'A', " "},
        {738, 200, 392, 2, 'A', " "}, {753, 150, 544, 1, 'A', " "}, {800, 180, 404, 5, 'A', ""},
    };
    std::string code;
    for (const Row& r : rows) {
        code += "<marquee behavior=\"scroll\" direction=\"down\" scrollamount=\"" +
                std::to_string(r.amount) +
                "\" style=\"position:absolute; left:" + std::to_string(r.left) +
                "px; top:" + std::to_string(r.top) +
                "px; width:16px; height:" + std::to_string(r.height) + "px;\">";
        // Kind B adds a space before the font tag, and kind C, further down, leaves out the space
        // after the closing font tag; the colour goes into the font tag unquoted.
        code += r.kind == 'B' ? "<span style=\"color: !important;\"> <font color="
                              : "<span style=\"color: !important;\"><font color=";
        code += colour + ">" + shown;
        code += r.kind == 'C' ? "</font></span></marquee>" : "</font> </span></marquee>";
        code += r.after;
    }
    return code;
}

// 5012 is the length with empty text and colour. Text and colour each appear once per column, so
// "Hi" and "Black" add 7 times 24, which is 168, giving 5180; Big at size 1 adds an opening and
// closing big tag, 11 characters, to each of the 24 columns.
TEST(FallingTextCode, FixedTextHas5012CharactersAndEachColumnGrowsAlike) {
    EXPECT_EQ(buildFallingTextCode("", Mode::Normal, "1", "").code.size(), 5012u);
    EXPECT_EQ(buildFallingTextCode("Hi", Mode::Normal, "1", "Black").code.size(), 5180u);
    EXPECT_EQ(buildFallingTextCode("Hi", Mode::Big, "1", "Black").code.size(), 5180u + 24 * 11);
}

TEST(FallingTextCode, FirstColumnWithBlackAndHi) {
    const std::string code = buildFallingTextCode("Hi", Mode::Normal, "1", "Black").code;
    const std::string column1 =
        "<marquee behavior=\"scroll\" direction=\"down\" scrollamount=\"5\" "
        "style=\"position:absolute; left:130px; top:150px; width:16px; height:548px;\">"
        "<span style=\"color: !important;\"><font color=Black>Hi</font> </span></marquee> ";
    EXPECT_EQ(code.substr(0, column1.size()), column1);
    // The second column's marquee tag starts right after the first column's trailing space.
    EXPECT_EQ(code.compare(column1.size(), 9, "<marquee "), 0);
}

struct Case {
    const char* name;
    std::string text;
    Mode mode;
    std::string size;
    std::string colour;
    std::string shown;  // what each column shows: the text, or the text wrapped in <big>
};

// Keeps the test names readable in ctest's listing.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FallingTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(FallingTextCases, BuildsEveryColumnAroundTheShownText) {
    const Case& c = GetParam();
    const FallingTextCode result = buildFallingTextCode(c.text, c.mode, c.size, c.colour);
    ASSERT_TRUE(result.built);
    EXPECT_EQ(result.code, expectedCode(c.shown, c.colour));
    EXPECT_FALSE(result.sizeCapped);
    // bigText has a value only in Big mode, where it equals the wrapped text each column shows.
    if (c.mode == Mode::Big) {
        EXPECT_EQ(result.bigText, c.shown);
    } else {
        EXPECT_FALSE(result.bigText.has_value());
    }
}

// Normal mode ignores the size, even one that is not a number. In Big mode the size is read like
// parseWholeNumber, so spaces and a plus sign are allowed. Text is inserted unchanged, with
// entities, tags, quotes and UTF-8 left as they are. The last argument names each generated test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    , FallingTextCases,
    ::testing::Values(
        Case{"NormalHi", "Hi", Mode::Normal, "1", "Black", "Hi"},
        Case{"EmptyText", "", Mode::Normal, "1", "White", ""},
        Case{"NormalIgnoresSize", "Hi", Mode::Normal, "junk", "Red", "Hi"},
        Case{"BigOne", "Hi", Mode::Big, "1", "White", "<big>Hi</big>"},
        Case{"BigThree", "Hi", Mode::Big, "3", "Blue", "<big><big><big>Hi</big></big></big>"},
        Case{"BigZeroIsNormal", "Hi", Mode::Big, "0", "Green", "Hi"},
        Case{"BigNegativeIsNormal", "Hi", Mode::Big, "-3", "Green", "Hi"},
        Case{"BigMinusSevenIsNormal", "Hi", Mode::Big, "-7", "Blue", "Hi"},
        Case{"SizeWithSpaces", "Hi", Mode::Big, " 2 ", "White", "<big><big>Hi</big></big>"},
        Case{"SizeWithPlus", "Hi", Mode::Big, "+1", "White", "<big>Hi</big>"},
        Case{"EntitiesAndTagsUnchanged", "a&dagger;&uml; <b>\"x\"</b>", Mode::Normal, "1", "Red",
             "a&dagger;&uml; <b>\"x\"</b>"},
        Case{"Utf8Unchanged", "caf\xC3\xA9 \xE2\x99\xA0", Mode::Big, "1", "Black",
             "<big>caf\xC3\xA9 \xE2\x99\xA0</big>"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(FallingTextCode, OneLineBreakGivesOneInEveryColumn) {
    const std::string code = buildFallingTextCode("up\ndown", Mode::Normal, "1", "Red").code;
    // A line break in the text is copied as is into each of the 24 columns, not turned into
    // markup.
    EXPECT_EQ(std::count(code.begin(), code.end(), '\n'), 24);
    EXPECT_EQ(code, expectedCode("up\ndown", "Red"));
}

// In Big mode a size that is not a whole number, including a hex one, gives built false, empty
// code, and a bigText that holds an empty string rather than having no value.
TEST(FallingTextCode, SizeThatIsNotANumberBuildsNothingAndEmptiesTheBuffer) {
    for (const char* size : {"", " ", "abc", "2x", "1.5", "- 2", "2 2", "0x10"}) {
        SCOPED_TRACE(std::string("size \"") + size + "\"");
        const FallingTextCode result = buildFallingTextCode("Hi", Mode::Big, size, "White");
        EXPECT_FALSE(result.built);
        EXPECT_EQ(result.code, "");
        EXPECT_EQ(result.bigText, std::string());
        EXPECT_FALSE(result.sizeCapped);
    }
}

// 100 is the largest size taken as given; any larger size, even one too long for a long, builds
// the same code as 100 and sets sizeCapped.
TEST(FallingTextCode, SizesAbove100CountAs100AndSaySo) {
    const FallingTextCode at100 = buildFallingTextCode("Hi", Mode::Big, "100", "White");
    ASSERT_TRUE(at100.built);
    EXPECT_FALSE(at100.sizeCapped);
    std::string wrapped;
    for (int i = 0; i < 100; ++i) wrapped += "<big>";
    wrapped += "Hi";
    for (int i = 0; i < 100; ++i) wrapped += "</big>";
    EXPECT_EQ(at100.bigText, wrapped);

    for (const char* size : {"101", "5000", "99999999999999999999999"}) {
        SCOPED_TRACE(size);
        const FallingTextCode capped = buildFallingTextCode("Hi", Mode::Big, size, "White");
        EXPECT_TRUE(capped.built);
        EXPECT_TRUE(capped.sizeCapped);
        EXPECT_EQ(capped.bigText, wrapped);
        EXPECT_EQ(capped.code, at100.code);
    }
}

}  // namespace
}  // namespace quillbrook
