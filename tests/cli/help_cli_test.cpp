/*
 * Checks the help each generator prints and how its fields are named and checked. Every field goes
 * by its control name or by its caption name, written in lower case with hyphens. Either spelling
 * gives the same code and the same saved settings file. The help lists each field as a row of
 * name, caption name, caption, start value and choices, with notes only for the kinds of field the
 * generator has. A wrong field name or value exits 2 with one line naming the problem, a near name
 * where one exists and the full field list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using quillbrook::testing::makeTempDir;
using quillbrook::testing::readFile;
using quillbrook::testing::runCli;

// A row of a field list with its padding between columns turned into tabs, or "" when
// no row starts with the name.
std::string fieldRow(const std::string& help, const std::string& name) {
    std::size_t at = 0;
    while (at < help.size()) {
        const std::size_t end = help.find('\n', at);
        const std::string line = help.substr(at, end - at);
        // When no line break is left, the last line runs to the end of the text and the loop stops
        // after it.
        at = end == std::string::npos ? help.size() : end + 1;
        // A row starts with two spaces, the name and two more spaces, so a name that only begins
        // with the one sought does not match.
        if (line.rfind("  " + name + "  ", 0) != 0) continue;
        std::string row;
        // Past the two leading spaces, each run of two or more spaces becomes one tab, while
        // single spaces inside captions and choices stay; "  BGC     background-color" gives
        // "BGC\tbackground-color".
        for (std::size_t i = 2; i < line.size(); ++i) {
            if (line.compare(i, 2, "  ") == 0) {
                row += '\t';
                while (i + 1 < line.size() && line[i + 1] == ' ') ++i;
            } else {
                row += line[i];
            }
        }
        return row;
    }
    return "";
}

TEST(CliHelp, TablesListsEveryFieldWithCaptionStartAndChoices) {
    const auto r = runCli({"tables", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The whole text is compared, so the wording, the row order and the column padding are all
    // fixed.
    EXPECT_EQ(r.out,
              "Usage: quillbrook-code tables [NAME=VALUE]...\n"
              "Prints the table style code of the Tables window.\n"
              "\n"
              "A field is named by its control name (NAME) or by its caption in lower case with\n"
              "hyphens (CAPTION NAME). A field not given keeps its start value.\n"
              "A combo takes any text as well as its choices.\n"
              "\n"
              "  NAME    CAPTION NAME               CAPTION                    START        "
              "CHOICES\n"
              "  BGC     background-color           Background Color           \"\"\n"
              "  Text1   opacity                    Opacity                    \"\"\n"
              "  Text3   background-image-url       Background Image URL       \"\"\n"
              "  Combo2  background-image-position  Background Image Position  \"Top Left\"   "
              "Top Left | Top Center | Top Right | Center Left | Center Center | Center Right | "
              "Bottom Left | Bottom Center | Bottom Right\n"
              "  Combo3  image-tiled                Image Tiled                \"no-repeat\"  "
              "no-repeat | repeat-x | repeat-y | repeat\n"
              "  Text2   border-color               Border Color               \"\"\n"
              "  Combo1  border-style               Border Style               \"\"           "
              "none | solid | dotted | dashed | double | Groove | Ridge | Inset | OutSet\n"
              "  Text5   border-thickness           Border Thickness           \"\"\n");
}

TEST(CliHelp, EachGeneratorListsItsFields) {
    // Rows are compared through fieldRow, so only their columns matter and not their padding.
    // Check boxes list 0 to 2 where a greyed state exists and 0 to 1 otherwise. The settings and
    // list rows show - where they have no caption name or start value.
    const struct {
        const char* generator;
        const char* name;
        const char* row;  // name, caption name, caption, start, choices
    } cases[] = {
        {"page-style", "BGC", "BGC\tbackground-color\tBackground Color\t\"\""},
        {"page-style", "Combo1",
         "Combo1\tbackground-position\tBackground Position\t\"Top Left\"\t"
         "Top Left | Top Center | Top Right | Center Left | Center | "
         "Center Right | Bottom Left | Bottom Center | Bottom Right"},
        {"page-style", "Combo5",
         "Combo5\ttext-font\tText Font\t\"Normal\"\tArial | Courier New | "
         "Georgia | Helvetica | Lucida Console | Times New Roman | Verdana"},
        {"page-style", "Check1",
         "Check1\ttext-style-bold\tText Style: Bold\t\"0\"\t0 cleared | 1 ticked | 2 greyed"},
        {"page-style", "Check8",
         "Check8\tlink-style-bold\tLink Style: Bold\t\"0\"\t0 cleared | 1 ticked | 2 greyed"},
        {"page-style", "Check9",
         "Check9\tlink-hover-style-crossed-out\tLink Hover Style: Crossed Out\t\"0\"\t0 cleared | "
         "1 ticked | 2 greyed"},
        {"page-style", "settings", "settings\t-\t(settings file, read first)\t-"},
        {"friends", "Combo1", "Combo1\trows\tRows\t\"2\"\t1 | 2 | 3 | 4 | 5"},
        {"friends", "Combo2",
         "Combo2\tfriends-in-each-row\tFriends in each row\t\"4\"\t1 | 2 | 3 | 4 | 5"},
        {"friends", "Text7",
         "Text7\tview-all-of-my-friends-link\tView all of My Friends Link\t\"\""},
        {"friends", "slotN.profile",
         "slotN.profile\tslotN-url-to-friends-myspace\tURL to Friends Myspace\t\"\""},
        {"friends", "list", "list\t-\t(friend list file, read first)\t-"},
        {"music", "Check1", "Check1\tauto-play\tAuto Play\t\"0\"\t0 cleared | 1 ticked"},
        {"music", "Text1", "Text1\tmusic-url\tMusic URL\t\"\""},
        {"picture", "Text2", "Text2\theight\tHeight\t\"\""},
        {"scroll-bars", "Text4", "Text4\tarrow-color\tArrow Color\t\"\""},
        {"falling-text", "Text3", "Text3\tbig-size\tBig size\t\"1\""},
        {"falling-text", "colorIndex",
         "colorIndex\tcolour\tColour\t\"0\"\t0 White | 1 Black | 2 Blue | 3 Green | 4 Red"},
        {"cursor", "Text1", "Text1\tcursor-number\tCursor number\t\"\""},
        {"border", "colour",
         "colour\tcolour\tColour\t\"White\"\tWhite | Black | Blue | Green | Red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.generator) + " " + c.name);
        const auto r = runCli({c.generator, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // A row that is missing makes fieldRow return an empty string, which fails against the
        // expected row.
        EXPECT_EQ(fieldRow(r.out, c.name), c.row);
    }
    // --help may follow fields too, and wins over them.
    EXPECT_EQ(runCli({"music", "Text1=x", "--help"}).out, runCli({"music", "--help"}).out);
    // A fixed snippet's help says it takes no fields and prints no field list.
    const auto snippet = runCli({"blog-step1", "--help"});
    EXPECT_EQ(snippet.status, 0);
    EXPECT_EQ(snippet.out,
              "Usage: quillbrook-code blog-step1\n"
              "Prints step 1 of the code that hides the blog.\n\nIt takes no fields.\n");
    // The top-level help points to each generator's own help for its fields.
    EXPECT_NE(runCli({"--help"}).out.find("'quillbrook-code GENERATOR --help' lists the fields"),
              std::string::npos);
}

TEST(CliHelp, CaptionNamesStandForControlNames) {
    const struct {
        // The same fields, given once by caption name and once by control name.
        std::vector<std::string> byCaption;
        std::vector<std::string> byControl;
    } cases[] = {
        {{"page-style", "background-color=FF0066"}, {"page-style", "BGC=FF0066"}},
        {{"page-style", "text-color=FFFFFF", "text-font=Verdana"},
         {"page-style", "Text2=FFFFFF", "Combo5=Verdana"}},
        // The row's caption picks the one "Bold" of three.
        {{"page-style", "link-color=00F", "link-style-bold=1", "link-hover-color=F00",
          "link-hover-style-crossed-out=1"},
         {"page-style", "Text3=00F", "Check8=1", "Text4=F00", "Check9=1"}},
        {{"tables", "opacity=50", "border-style=dotted", "image-tiled=repeat-x"},
         {"tables", "Text1=50", "Combo1=dotted", "Combo3=repeat-x"}},
        {{"friends", "rows=1", "friends-in-each-row=3", "slot10-friends-name=Tom",
          "slot10-url-to-friends-image=http://x/t.png"},
         {"friends", "Combo1=1", "Combo2=3", "slot10.name=Tom", "slot10.image=http://x/t.png"}},
        {{"falling-text", "text-to-fall=Hi", "big=1", "big-size=2", "colour=4"},
         {"falling-text", "Text1=Hi", "Check1=1", "Text3=2", "colorIndex=4"}},
        {{"music", "music-url=a.mp3", "auto-play=1", "hidden=1"},
         {"music", "Text1=a.mp3", "Check1=1", "Check3=1"}},
        {{"picture", "image-url=a.png", "width=20"}, {"picture", "Text1=a.png", "Text3=20"}},
        {{"scroll-bars", "face-color=00FF00"}, {"scroll-bars", "Text3=00FF00"}},
        {{"cursor", "cursor-number=12"}, {"cursor", "Text1=12"}},
        {{"border", "thickness=3", "colour=Red"}, {"border", "Text1=3", "colour=Red"}},
        // Whichever names they go by, the later of two wins.
        {{"page-style", "BGC=111111", "background-color=222222"}, {"page-style", "BGC=222222"}},
    };
    for (const auto& c : cases) {
        // The second argument names the case, since the first is the generator.
        SCOPED_TRACE(c.byCaption[1]);
        const auto byCaption = runCli(c.byCaption);
        const auto byControl = runCli(c.byControl);
        EXPECT_EQ(byCaption.status, 0) << byCaption.err;
        // Equal outputs show that each caption name reached the same field as its control name.
        EXPECT_EQ(byCaption.out, byControl.out);
        // Guards against a case that passes only because both runs ignore their fields.
        EXPECT_NE(byCaption.out, runCli({c.byCaption[0]}).out) << "the fields changed nothing";
    }
    // Saving takes caption names as well.
    const std::string dir = makeTempDir();
    // tiled and text-style-italic stand for Combo2 and Check3, which the second save uses, so the
    // two files must be byte for byte the same.
    ASSERT_EQ(
        runCli({"save-settings", dir + "/a.mys", "tiled=repeat", "text-style-italic=2"}).status, 0);
    ASSERT_EQ(runCli({"save-settings", dir + "/b.mys", "Combo2=repeat", "Check3=2"}).status, 0);
    EXPECT_EQ(readFile(dir + "/a.mys"), readFile(dir + "/b.mys"));
    // The combo's value is saved quoted and followed by CRLF.
    EXPECT_NE(readFile(dir + "/a.mys").find("\"repeat\"\r\n"), std::string::npos);
}

// The notes above a field list speak only of the kinds of field the generator has.
TEST(CliHelp, NotesSayWhatTheFieldsTake) {
    const std::string combo = "A combo takes any text as well as its choices.\n";
    const std::string option =
        "An option takes its number, where one is listed, or its caption in any letter\ncase.\n";
    const std::string greyed =
        "A greyed check box (2), as a settings file may keep it, writes the code of a\n"
        "cleared one.\n";
    // Which of the three notes each help should hold: the combo note for page-style, friends and
    // tables, the option note for falling-text and border, and the greyed note only for
    // page-style, whose check boxes take 2.
    const struct {
        const char* generator;
        bool combo, option, greyed;
    } cases[] = {
        {"page-style", true, false, true},    {"friends", true, false, false},
        {"music", false, false, false},       {"picture", false, false, false},
        {"tables", true, false, false},       {"scroll-bars", false, false, false},
        {"falling-text", false, true, false}, {"cursor", false, false, false},
        {"border", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generator);
        const std::string help = runCli({c.generator, "--help"}).out;
        // Each note is searched for as its whole text, line break included, so its exact wording
        // is fixed.
        EXPECT_EQ(help.find(combo) != std::string::npos, c.combo);
        EXPECT_EQ(help.find(option) != std::string::npos, c.option);
        EXPECT_EQ(help.find(greyed) != std::string::npos, c.greyed);
    }
    // Friends also states the slot range for its slotN fields.
    EXPECT_NE(runCli({"friends", "--help"}).out.find("N is a slot, 0 to 24.\n"), std::string::npos);
}

// The values a field takes, as the help lists them: each is taken, and the code is that of
// the value's own spelling.
TEST(CliHelp, OptionsTakeTheirNumberOrCaptionInAnyCase) {
    const struct {
        std::vector<std::string> given;
        std::vector<std::string> same;
    } cases[] = {
        {{"falling-text", "Text1=a", "colour=Red"}, {"falling-text", "Text1=a", "colorIndex=4"}},
        {{"falling-text", "Text1=a", "colorIndex=bLuE"},
         {"falling-text", "Text1=a", "colorIndex=2"}},
        {{"falling-text", "Text1=a", "colour=0"}, {"falling-text", "Text1=a", "colorIndex=0"}},
        {{"border", "Text1=2", "colour=red"}, {"border", "Text1=2", "colour=Red"}},
        {{"border", "Text1=2", "colour=GREEN"}, {"border", "Text1=2", "colour=Green"}},
        {{"page-style", "Text2=F00", "text-style-bold=2"}, {"page-style", "Text2=F00"}},
    };
    // Each given run must print the same as its partner. A caption in any letter case, or a listed
    // number, picks the same option, and a greyed check box writes what a cleared one writes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.back());
        const auto given = runCli(c.given);
        EXPECT_EQ(given.status, 0) << given.err;
        EXPECT_EQ(given.out, runCli(c.same).out);
    }
    // Even when given in lower case, the colour is written as Red.
    EXPECT_NE(runCli({"border", "colour=red"}).out.find("solid Red;"), std::string::npos);
    // A saved file keeps the caption as the window would.
    const std::string dir = makeTempDir();
    // A greyed box writes the code of a cleared one, yet the saved file keeps the 2 on its own
    // CRLF line.
    ASSERT_EQ(runCli({"save-settings", dir + "/a.mys", "Check3=2"}).status, 0);
    EXPECT_NE(readFile(dir + "/a.mys").find("\r\n2\r\n"), std::string::npos);
}

TEST(CliHelp, AWrongNameSaysWhichNamesExist) {
    // The full field list as page-style's errors name it: each control name with its caption name
    // in brackets, then settings and theme, which have no caption name, and a pointer to the help.
    const std::string pageStyleFields =
        "its fields are BGC (background-color), Text1 (background-image-url), Combo1 "
        "(background-position), Combo2 (tiled), Combo3 (image-movement), Text2 "
        "(text-color), Combo4 (font-size), Check1 (text-style-bold), Check2 "
        "(text-style-underlined), Check3 (text-style-italic), Check4 (text-style-crossed-out), "
        "Combo5 (text-font), Text3 (link-color), Text4 (link-hover-color), Combo6 (link-size), "
        "Combo7 (link-hover-size), Check8 (link-style-bold), Check7 (link-style-underlined), "
        "Check6 (link-style-italic), Check5 (link-style-crossed-out), Check12 "
        "(link-hover-style-bold), Check11 (link-hover-style-underlined), Check10 "
        "(link-hover-style-italic), Check9 (link-hover-style-crossed-out), Combo8 (link-font), "
        "settings, theme (quillbrook-code page-style --help)\n";
    // slotN fields are listed by their pattern, and list has no caption name.
    const std::string friendsFields =
        "its fields are Combo1 (rows), Combo2 (friends-in-each-row), Text7 "
        "(view-all-of-my-friends-link), slotN.name (slotN-friends-name), slotN.profile "
        "(slotN-url-to-friends-myspace), slotN.image (slotN-url-to-friends-image), list "
        "(quillbrook-code friends --help)\n";
    // A near name is offered with "did you mean", as colour for color or text-color for
    // text-colour. A slot number past 24 is offered as the slotN pattern, and the bare slotN
    // pattern as slot 0. A bad value is reported under the name it was given by. Border's colour
    // accepts neither a number nor spaces around the caption.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"border", "size=3"},
         "quillbrook-code: unknown field 'size' for border; its fields are Text1 (thickness), "
         "colour (colour) (quillbrook-code border --help)\n"},
        {{"border", "color=Red"},
         "quillbrook-code: unknown field 'color' for border; did you mean colour?; its fields "
         "are Text1 (thickness), colour (colour) (quillbrook-code border --help)\n"},
        {{"page-style", "text-colour=F00"},
         "quillbrook-code: unknown field 'text-colour' for page-style; did you mean "
         "text-color?; " +
             pageStyleFields},
        // "Bold" stands in three rows, so it names none of them, nor is near enough to one.
        {{"page-style", "bold=1"},
         "quillbrook-code: unknown field 'bold' for page-style; " + pageStyleFields},
        {{"friends", "slot25-friends-name=x"},
         "quillbrook-code: unknown field 'slot25-friends-name' for friends; did you mean "
         "slotN-friends-name?; " +
             friendsFields},
        // A slot pattern as it stands: the first slot is meant.
        {{"friends", "slotN.name=x"},
         "quillbrook-code: unknown field 'slotN.name' for friends; did you mean slot0.name?; " +
             friendsFields},
        {{"contact-box", "x=1"},
         "quillbrook-code: unknown field 'x' for contact-box: it takes no fields\n"},
        // Captions are matched exactly: lower case, hyphens.
        {{"tables", "Background-Color=1"},
         "quillbrook-code: unknown field 'Background-Color' for tables; did you mean "
         "background-color?; its fields are BGC (background-color), Text1 (opacity), Text3 "
         "(background-image-url), Combo2 (background-image-position), Combo3 (image-tiled), "
         "Text2 (border-color), Combo1 (border-style), Text5 (border-thickness) "
         "(quillbrook-code tables --help)\n"},
        // A value is checked under the name it was given by.
        {{"page-style", "link-style-bold=3"},
         "quillbrook-code: link-style-bold must be 0, 1 or 2\n"},
        {{"music", "Check1=2"}, "quillbrook-code: Check1 must be 0 or 1\n"},
        {{"falling-text", "colour=Purple"},
         "quillbrook-code: colour must be 0 to 4 or one of White, Black, Blue, Green or Red "
         "(any letter case)\n"},
        {{"falling-text", "colorIndex=5"},
         "quillbrook-code: colorIndex must be 0 to 4 or one of White, Black, Blue, Green or Red "
         "(any letter case)\n"},
        // A caption but not a number where the help lists none.
        {{"border", "colour=4"},
         "quillbrook-code: colour must be White, Black, Blue, Green or Red (any letter case)\n"},
        {{"border", "colour= Red"},
         "quillbrook-code: colour must be White, Black, Blue, Green or Red (any letter case)\n"},
    };
    // Each refused field must exit 2 with exactly this stderr text and nothing on stdout.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
