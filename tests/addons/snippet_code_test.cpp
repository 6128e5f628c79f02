/*
 * Checks the two snippet builders, generateMusicCode and generatePictureCode, from field structs
 * to exact HTML. The music cases expect an embed whose address is closed by a quote. It is
 * followed by optional auto-start, loop and hidden-size attributes in that fixed order. The
 * picture cases expect an img tag with optional height and width, wrapped in a link when one is
 * given. Both kinds sit between paired line breaks.
 */
#include "addons/snippet_code.h"

#include <gtest/gtest.h>

namespace quillbrook {
namespace {

// The music builder's fragments.
const std::string kEmbed = "<br><br><Embed allowscriptaccess = \"never\" src=\"";
// Each flag fragment starts with a space, so the fragments join straight after the quote that
// closes the address.
const std::string kAutoPlay = " autostart = \"true\"";
const std::string kLoop = " loop = \"true\"";
const std::string kHidden = " height=0 width=0";
const std::string kEmbedEnd = "><br><br>";

struct MusicCase {
    const char* what;
    // Initialised in the order address, auto play, loop, hidden, as the flag cases show.
    MusicFields fields;
    std::string expected;
};

TEST(MusicCode, BuildsTheEmbedFromItsFields) {
    const MusicCase cases[] = {
        {"nothing set, as at load", {}, kEmbed + "\"" + kEmbedEnd},
        {"address", {"song.mp3"}, kEmbed + "song.mp3\"" + kEmbedEnd},
        {"address and loop",
         {"song.mp3", false, true, false},
         kEmbed + "song.mp3\"" + kLoop + kEmbedEnd},
        {"all three boxes",
         {"song.mp3", true, true, true},
         kEmbed + "song.mp3\"" + kAutoPlay + kLoop + kHidden + kEmbedEnd},
        {"hidden and auto play keep their order",
         {"song.mp3", true, false, true},
         kEmbed + "song.mp3\"" + kAutoPlay + kHidden + kEmbedEnd},
        {"address written as typed, quotes and spaces included",
         {" a \"b\" "},
         kEmbed + " a \"b\" \"" + kEmbedEnd},
    };
    for (const MusicCase& c : cases) {
        EXPECT_EQ(generateMusicCode(c.fields), c.expected) << c.what;
    }
}

struct PictureCase {
    const char* what;
    PictureFields fields;
    std::string expected;
};

TEST(PictureCode, BuildsTheImageFromItsFields) {
    // Sizes are written with a leading comma inside the tag, so height 100 and width 200 give ",
    // height=100, width=200".
    const std::string br = "<br><br>";
    const std::string anchor = "<a href=\"page.html\">";
    const PictureCase cases[] = {
        {"nothing set", {}, br + "<img src=\"\"" + ">" + br},
        {"image address", {"pic.jpg"}, br + "<img src=\"pic.jpg\"" + ">" + br},
        {"height and width",
         {"pic.jpg", "100", "200"},
         br + "<img src=\"pic.jpg\"" + ", height=100" + ", width=200" + ">" + br},
        {"width only",
         {"pic.jpg", "", "200"},
         br + "<img src=\"pic.jpg\"" + ", width=200" + ">" + br},
        {"height only",
         {"pic.jpg", "100", ""},
         br + "<img src=\"pic.jpg\"" + ", height=100" + ">" + br},
        {"image and link",
         {"pic.jpg", "", "", "page.html"},
         br + anchor + "<img src=\"pic.jpg\"" + ">" + "</a>" + br},
        {"link only keeps an empty image source",
         {"", "", "", "page.html"},
         br + anchor + "<img src=\"\"" + ">" + "</a>" + br},
        {"a lone space is a value, and sizes need not be numbers",
         {"pic.jpg", " ", "wide"},
         br + "<img src=\"pic.jpg\"" + ", height= " + ", width=wide" + ">" + br},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(generatePictureCode(c.fields), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace quillbrook
