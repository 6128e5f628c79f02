/*
 * Checks generateScrollBarCode against fragments that mirror each property group it can write. The
 * output order is track, face, outline, arrow, which differs from the field order track, outline,
 * face, arrow. The body rule appears once any field is set. A trailing html rule with
 * scrollbar-color is added only when both face and track are set. In that rule, # is put in front
 * of values of exactly six hex digits.
 */
#include "addons/scroll_bar_code.h"

#include <gtest/gtest.h>

namespace quillbrook {
namespace {

const std::string kOpen = "<Style type=\"text/css\"> ";
const std::string kBody = "body{ ";
const std::string kClose = "} </style>";

std::string track(const std::string& c) { return "scrollbar-track-color:" + c + "; "; }
std::string face(const std::string& c) { return "scrollbar-face-color:" + c + "; "; }
std::string outline(const std::string& c) {
    // The outline colour fills three properties around scrollbar-base-color:333333, which these
    // cases expect whatever was typed.
    return "scrollbar-highlight-color:" + c +
           "; scrollbar-base-color:333333; scrollbar-darkShadow-color:" + c +
           "; scrollbar-shadow-color:" + c + "; ";
}
// No trailing space: the arrow property runs straight into the closing brace.
std::string arrow(const std::string& c) { return "scrollbar-arrow-color:" + c + ";"; }
// Takes the place of kClose when the root pair is written. It ends the body rule and adds the html
// rule, with face first and then track.
std::string root(const std::string& face, const std::string& track) {
    return "} html{ scrollbar-color:" + face + " " + track + "; } </style>";
}

struct ScrollCase {
    const char* what;
    ScrollBarFields fields;  // track, outline, face, arrow
    std::string expected;
};

TEST(ScrollBarCode, BuildsTheStyleFromItsFields) {
    const ScrollCase cases[] = {
        {"nothing set: no rule at all", {}, kOpen + kClose},
        {"track alone: no root rule", {"000000"}, kOpen + kBody + track("000000") + kClose},
        {"face alone opens the body rule too",
         {"", "", "FF0000"},
         kOpen + kBody + face("FF0000") + kClose},
        {"outline thrice with the base colour",
         {"", "FFFFFF"},
         kOpen + kBody + outline("FFFFFF") + kClose},
        {"arrow runs straight into the closing brace",
         {"", "", "", "00FF00"},
         kOpen + kBody + arrow("00FF00") + kClose},
        {"all four, in track, face, outline, arrow order, then the root pair",
         {"000000", "FFFFFF", "FF0000", "00FF00"},
         kOpen + kBody + track("000000") + face("FF0000") + outline("FFFFFF") + arrow("00FF00") +
             root("#FF0000", "#000000")},
        {"no track: no root rule",
         {"", "FFFFFF", "FF0000", "00FF00"},
         kOpen + kBody + face("FF0000") + outline("FFFFFF") + arrow("00FF00") + kClose},
        {"typed colours go out as typed in the old properties",
         {"#ff00aa", " "},
         kOpen + kBody + track("#ff00aa") + outline(" ") + kClose},
        {"the root pair adds # only to six hex digits",
         {"#ff00aa", "", "navy"},
         kOpen + kBody + track("#ff00aa") + face("navy") + root("navy", "#ff00aa")},
        {"not quite six hex digits stay as typed",
         {"00000G", "", "FFF"},
         kOpen + kBody + track("00000G") + face("FFF") + root("FFF", "00000G")},
    };
    // c.what labels each failure, since all the cases share one test.
    for (const ScrollCase& c : cases) {
        EXPECT_EQ(generateScrollBarCode(c.fields), c.expected) << c.what;
    }
}

TEST(ScrollBarCode, WholeExamples) {
    // Spelled out whole, so a fault shared by the fragments above still shows.
    EXPECT_EQ(generateScrollBarCode({"000000", "", "ff0000", "red"}),
              "<Style type=\"text/css\"> body{ scrollbar-track-color:000000; "
              "scrollbar-face-color:ff0000; scrollbar-arrow-color:red;} html{ "
              "scrollbar-color:#ff0000 #000000; } </style>");
    // Face FF0000 and track 000000 become "#FF0000 #000000" in the root pair, while the body
    // properties keep the bare digits.
    EXPECT_EQ(generateScrollBarCode({"000000", "FFFFFF", "FF0000", "00FF00"}),
              "<Style type=\"text/css\"> body{ scrollbar-track-color:000000; "
              "scrollbar-face-color:FF0000; scrollbar-highlight-color:FFFFFF; "
              "scrollbar-base-color:333333; scrollbar-darkShadow-color:FFFFFF; "
              "scrollbar-shadow-color:FFFFFF; scrollbar-arrow-color:00FF00;} html{ "
              "scrollbar-color:#FF0000 #000000; } </style>");
}

}  // namespace
}  // namespace quillbrook
