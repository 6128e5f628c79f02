#include "addons/scroll_bar_code.h"

#include <gtest/gtest.h>

namespace quillbrook {
namespace {

const std::string kOpen = "<Style type=\"text/css\"> ";
const std::string kClose = "} </style>";

std::string track(const std::string& c) { return "body{ scrollbar-track-color:" + c + "; "; }
std::string face(const std::string& c) { return "scrollbar-face-color:" + c + "; "; }
std::string outline(const std::string& c) {
    return "scrollbar-highlight-color:" + c +
           "; scrollbar-base-color:333333; scrollbar-darkShadow-color:" + c +
           "; scrollbar-shadow-color:" + c + "; ";
}
std::string arrow(const std::string& c) { return "scrollbar-arrow-color:" + c + ";"; }

struct ScrollCase {
    const char* what;
    ScrollBarFields fields;  // track, outline, face, arrow
    std::string expected;
};

TEST(ScrollBarCode, BuildsTheStyleFromItsFields) {
    const ScrollCase cases[] = {
        {"nothing set", {}, kOpen + kClose},
        {"track", {"000000"}, kOpen + track("000000") + kClose},
        {"face alone has no selector", {"", "", "FF0000"}, kOpen + face("FF0000") + kClose},
        {"outline thrice with the base colour", {"", "FFFFFF"}, kOpen + outline("FFFFFF") + kClose},
        {"arrow runs straight into the closing brace",
         {"", "", "", "00FF00"},
         kOpen + arrow("00FF00") + kClose},
        {"all four, in track, face, outline, arrow order",
         {"000000", "FFFFFF", "FF0000", "00FF00"},
         kOpen + track("000000") + face("FF0000") + outline("FFFFFF") + arrow("00FF00") + kClose},
        {"no track: the others stay without body{",
         {"", "FFFFFF", "FF0000", "00FF00"},
         kOpen + face("FF0000") + outline("FFFFFF") + arrow("00FF00") + kClose},
        {"typed colours go out as typed",
         {"#ff00aa", " "},
         kOpen + track("#ff00aa") + outline(" ") + kClose},
    };
    for (const ScrollCase& c : cases) {
        EXPECT_EQ(generateScrollBarCode(c.fields), c.expected) << c.what;
    }
}

TEST(ScrollBarCode, AllFourInFull) {
    // One case spelled out whole, so a fault shared by the fragments above still shows.
    EXPECT_EQ(generateScrollBarCode({"000000", "FFFFFF", "FF0000", "00FF00"}),
              "<Style type=\"text/css\"> body{ scrollbar-track-color:000000; "
              "scrollbar-face-color:FF0000; scrollbar-highlight-color:FFFFFF; "
              "scrollbar-base-color:333333; scrollbar-darkShadow-color:FFFFFF; "
              "scrollbar-shadow-color:FFFFFF; scrollbar-arrow-color:00FF00;} </style>");
}

}  // namespace
}  // namespace quillbrook
