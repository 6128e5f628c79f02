/*
 * Runs the command line's add-on generators (music, picture, tables, scroll-bars) with NAME=VALUE
 * fields and compares the printed code, byte for byte, with the expected HTML and CSS. Refused
 * arguments must exit 2 with nothing on standard output and one line on standard error, and --help
 * must name each generator.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"

using quillbrook::testing::runCli;

namespace {

// One run: the arguments, generator first, and the exact standard output expected from them.
struct Case {
    std::vector<std::string> args;
    std::string out;
};

TEST(WidgetsCli, PrintsTheCodeForTheGivenFields) {
    const std::string embed = "<br><br><Embed allowscriptaccess = \"never\" src=\"";
    const std::string style = "<Style type=\"text/css\"> ";
    // Traced here: a repeated field (Combo1=solid then Combo1=dashed) keeps the later value,
    // values pass through unescaped (the query's '&' and the UTF-8 bytes of café alike), and
    // scroll-bars given both Text1 and Text3 adds an html scrollbar-color rule with the face
    // colour before the track colour.
    const Case cases[] = {
        {{"music"}, embed + "\"><br><br>"},
        {{"music", "Text1=song.mp3", "Check2=1", "Check3=0"},
         embed + "song.mp3\" loop = \"true\"><br><br>"},
        {{"picture"}, "<br><br><img src=\"\"><br><br>"},
        {{"picture", "Text1=pic.jpg", "Text2=100", "Text4=a.html?x=1&y=2"},
         "<br><br><a href=\"a.html?x=1&y=2\"><img src=\"pic.jpg\", height=100></a><br><br>"},
        {{"tables"}, style + "</Style>"},
        {{"tables", "Text3=p.gif", "Combo2=Center Center"},
         style + "background-image:url(p.gif); background-position:Center Center; "
                 "background-repeat:no-repeat; </Style>"},
        {{"tables", "Text1=5"}, style + "filter:5; opacity:0.05; -moz-opacity:0.05; </Style>"},
        {{"tables", "Text2=FFFFFF", "Combo1=solid", "Combo1=dashed", "Text5=2"},
         style + "border-color:FFFFFF; border-style:dashed; border-width:2px; }  table table "
                 "table table, table table table td{ border-style:none;} </Style>"},
        {{"scroll-bars"}, style + "} </style>"},
        {{"scroll-bars", "Text1=000000", "Text4=caf\xC3\xA9"},
         style + "body{ scrollbar-track-color:000000; scrollbar-arrow-color:caf\xC3\xA9;} "
                 "</style>"},
        {{"scroll-bars", "Text1=000000", "Text3=ff0000", "Text4=red"},
         style + "body{ scrollbar-track-color:000000; scrollbar-face-color:ff0000; "
                 "scrollbar-arrow-color:red;} html{ scrollbar-color:#ff0000 #000000; } "
                 "</style>"},
    };
    for (const Case& c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.status, 0) << c.args.front() << ": " << result.err;
        EXPECT_EQ(result.out, c.out) << c.args.front();
        EXPECT_EQ(result.err, "");
    }
}

TEST(WidgetsCli, RejectsBadArguments) {
    const std::vector<std::vector<std::string>> bad = {
        {"music", "Check1=2"},                        // music boxes are 0 or 1
        {"music", "Check1="},  {"music", "Text2=x"},  // the output box is not a field
        {"tables", "Text4=x"}, {"scroll-bars", "Text5=x"}, {"picture", "Text1"},  // no '='
    };
    for (const auto& args : bad) {
        const auto result = runCli(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_EQ(result.out, "") << args.back();
        EXPECT_NE(result.err, "") << args.back();
        // The first line break must be the last byte, so the message is exactly one line; an empty
        // err would make size() - 1 wrap to npos and pass this check, which the one above rules
        // out.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
}

TEST(WidgetsCli, HelpListsTheGenerators) {
    const auto help = runCli({"--help"});
    for (const char* name : {"music", "picture", "tables", "scroll-bars"}) {
        // Looks for the name indented by two spaces and followed by a space, as an entry of the
        // list rather than a word elsewhere in the text.
        EXPECT_NE(help.out.find(std::string("  ") + name + " "), std::string::npos) << name;
    }
}

}  // namespace
