// The reader against the list of generators: whatever a generator builds from a set of fields
// must be found again, with fields that build exactly the same bytes.
#include "import/code_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "fixed_snippets/fixed_texts.h"
#include "generators/generator.h"
#include "style/page_style.h"

namespace quillbrook {

namespace {

// Looks a generator up by name and throws on an unknown one, so a mistyped name fails its test
// instead of dereferencing null.
const Generator& generator(const std::string& name) {
    if (const Generator* g = generatorNamed(name)) return *g;
    throw std::runtime_error("no generator " + name);
}

// What the command line prints for these fields, or nothing where it refuses to build.
std::optional<std::string> oracle(const std::string& name,
                                  const std::map<std::string, std::string>& given) {
    const Generator& g = generator(name);
    // Built for the classic page only; every comparison in this file takes these bytes as the
    // truth.
    const Outcome built = g.build(FieldValues(given), PageKind::Classic);
    if (!built.ok) return std::nullopt;
    return built.text;
}

// Builds again from the fields the reader found, so an equal result shows those fields are right
// without listing them.
std::optional<std::string> oracle(const ReadPiece& piece) {
    return oracle(piece.generator, {piece.fields.begin(), piece.fields.end()});
}

// value() throws when the generator refuses these fields, so a case that cannot build fails
// loudly.
std::string code(const std::string& name, const std::map<std::string, std::string>& given = {}) {
    return oracle(name, given).value();
}

// Field texts as users type them, and some that hold the code's own punctuation.
class FieldMaker {
  public:
    // A fixed seed gives the same sequence of field values on every run, so a failing case can be
    // run again.
    explicit FieldMaker(unsigned seed) : random_(seed) {}

    std::string text() {
        // About 20% of texts are a random colour. Then 10% of the rest, 8% in all, are an address
        // holding a space. Otherwise the text is one of the fixed texts.
        if (chance(20)) return colour();
        if (chance(10)) return "http://site" + number() + ".example.com/p " + number() + ".png";
        // Besides ordinary values these hold the code's own punctuation (quotes, semicolons,
        // closing brackets and tags, a line break) and multi-byte UTF-8.
        static const std::vector<std::string> kTexts = {
            "",
            "FF0066",
            "000000",
            "#abc",
            "ffffff",
            " ",
            "http://x/a b.png",
            "http://www.example.com/pic.jpg?x=1&y=2",
            "Verdana",
            "Times New Roman",
            "Normal",
            "normal",
            "12pt",
            "solid",
            "Top Left",
            "repeat-x",
            "50",
            "5",
            "100",
            "Gr\xC3\xBC\xC3\x9F"
            "e aus K\xC3\xB6ln",
            "caf\xC3\xA9 \xE2\x98\x85",
            "say \"hi\"",
            "it's",
            "a; b",
            "x); y",
            "</Style>",
            "\">",
            "<b>bold</b>",
            "<big>up</big>",
            "line one\nline two",
            "; font-size:",
        };
        return pick(kTexts);
    }

    std::string colour() {
        // 22 characters. The array's trailing NUL sits at index 22, outside the 0 to 21 drawn, so
        // only digits and letters are picked.
        static const char kHex[] = "0123456789ABCDEFabcdef";
        std::string hex;
        for (int i = 0; i < 6; ++i) hex += kHex[std::uniform_int_distribution<int>(0, 21)(random_)];
        return hex;
    }
    std::string number() {
        return std::to_string(std::uniform_int_distribution<int>(0, 999)(random_));
    }

    std::string pick(const std::vector<std::string>& from) {
        // from must not be empty, since size() − 1 would wrap round and index past the end.
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }
    bool chance(int percent) {
        // Draws 1 to 100 evenly, so chance(15) is true about 15 times in 100.
        return std::uniform_int_distribution<int>(1, 100)(random_) <= percent;
    }

    // A value for every field of the generator (a few are left at their start values).
    std::map<std::string, std::string> fieldsFor(const Generator& g) {
        std::map<std::string, std::string> given;
        // Each control name, a slot field's once for each slot.
        std::vector<std::pair<std::string, const FieldEntry*>> fields;
        for (const FieldEntry& f : g.fields) {
            // Fields that load a file take no typed value and get no name here.
            if (f.loadsFile) continue;
            // max(slotCount, 1) gives a field without slots its one name.
            for (int slot = 0; slot < std::max(f.slotCount, 1); ++slot) {
                fields.emplace_back(f.nameInSlot(slot), &f);
            }
        }
        for (const auto& [name, f] : fields) {
            // About 15% of fields stay unset, so start values are read back too.
            if (chance(15)) continue;
            switch (f->kind) {
                case FieldKind::Text:
                case FieldKind::Combo:
                    given[name] = text();
                    break;
                case FieldKind::GreyableCheck:
                    // "1" appears twice, so it is drawn half the time.
                    given[name] = pick({"0", "1", "1", "2"});
                    break;
                case FieldKind::Check:
                    given[name] = pick({"0", "1"});
                    break;
                case FieldKind::OptionIndex:
                    given[name] = pick({"0", "1", "2", "3", "4"});
                    break;
                case FieldKind::OptionCaption:
                    given[name] = pick({"White", "Black", "Blue", "Green", "Red"});
                    break;
            }
        }
        // Set after the loop, replacing any drawn value, because the grid size decides which slots
        // are written. " 3", "7", "0", "+2" and "9" are out of range or typed oddly.
        if (g.name == "friends") {
            // Grids from 1x1 to 5x5, sometimes typed oddly.
            given["Combo1"] = pick({"1", "2", "3", "4", "5", " 3", "7", "0"});
            given["Combo2"] = pick({"1", "2", "3", "4", "5", "+2", "9"});
        }
        if (g.name == "falling-text") given["Text3"] = pick({"1", "2", "3", "0", "-1", " 2 "});
        return given;
    }

  private:
    std::mt19937 random_;
};

// Brackets around each value make empty values and leading or trailing spaces show in failure
// messages.
std::string describe(const std::map<std::string, std::string>& given) {
    std::string all;
    for (const auto& [name, value] : given) all += " " + name + "=[" + value + "]";
    return all;
}

TEST(CodeReader, ReadsBackWhatEachGeneratorBuilds) {
    // 300 cases for each generator from one seed, so the same fields are tried on every run.
    constexpr int kCasesPerGenerator = 300;
    FieldMaker maker(20261213);
    for (const Generator& g : generators()) {
        for (int i = 0; i < kCasesPerGenerator; ++i) {
            const auto given = maker.fieldsFor(g);
            const std::optional<std::string> built = oracle(g.name, given);
            if (!built) continue;  // big letters with a size that is no number
            // The heart is three UTF-8 bytes, so before is 12 + 3 + 1 = 16 bytes and the piece
            // must start at byte 16; offsets count bytes, not characters.
            const std::string before = "Hi, I'm Sam \xE2\x99\xA5\n";
            const std::string text = before + *built + "\nthanks for visiting";
            const CodeReading reading = readCode(text);
            ASSERT_EQ(reading.pieces.size(), 1u) << g.name << describe(given);
            const ReadPiece& piece = reading.pieces[0];
            EXPECT_EQ(piece.generator, g.name) << describe(given);
            EXPECT_EQ(piece.start, before.size()) << g.name << describe(given);
            EXPECT_EQ(piece.end, before.size() + built->size()) << g.name << describe(given);
            // Both the fields read and rebuildPiece must give back exactly the built bytes.
            EXPECT_EQ(oracle(piece), *built) << g.name << describe(given);
            EXPECT_EQ(rebuildPiece(piece), *built) << g.name << describe(given);
            EXPECT_TRUE(reading.damaged.empty()) << g.name << describe(given);
            // The user's text is exactly the two spans on either side of the piece.
            EXPECT_EQ(reading.notOurs,
                      (std::vector<TextSpan>{{0, piece.start}, {piece.end, text.size()}}));
        }
    }
}

using Fields = FieldList;

// One generator, the fields given to it, and the exact fields the reader should return in the
// generator's order, including those left at their start values.
struct FieldsCase {
    std::string generator;
    std::map<std::string, std::string> given;
    Fields read;  // what the reader gives back, in the generator's field order
};

TEST(CodeReader, GivesTheFieldsTheCodeShows) {
    // A 1 × 2 friend grid, for one, shows slots 0 and 5 only: slot 6's name is dropped, slot 5 is
    // read back empty, and " 1" comes back as "1".
    const FieldsCase cases[] = {
        {"tables",
         {{"BGC", "FF0066"}, {"Text3", "http://x/a b.png"}},
         {{"BGC", "FF0066"},
          {"Text1", ""},
          {"Text3", "http://x/a b.png"},
          {"Combo2", "Top Left"},
          {"Combo3", "no-repeat"},
          {"Text2", ""},
          {"Text5", ""}}},
        // The opacity is written again as a fraction; the percentage is what is read.
        {"tables",
         {{"Text1", "100"}},
         {{"BGC", ""}, {"Text1", "100"}, {"Text3", ""}, {"Text2", ""}, {"Text5", ""}}},
        {"music",
         {{"Text1", "song.mp3"}, {"Check2", "1"}},
         {{"Text1", "song.mp3"}, {"Check1", "0"}, {"Check2", "1"}, {"Check3", "0"}}},
        {"border", {{"Text1", "5"}, {"colour", "Red"}}, {{"Text1", "5"}, {"colour", "Red"}}},
        // Face and track are written again, with a #, as the root rule's pair: read once.
        {"scroll-bars",
         {{"Text1", "000000"}, {"Text3", "ff0000"}, {"Text4", "red"}},
         {{"Text1", "000000"}, {"Text2", ""}, {"Text3", "ff0000"}, {"Text4", "red"}}},
        {"scroll-bars",
         {{"Text1", "dark blue"}, {"Text2", "x"}, {"Text3", "light red"}},
         {{"Text1", "dark blue"}, {"Text2", "x"}, {"Text3", "light red"}, {"Text4", ""}}},
        {"cursor", {{"Text1", "12"}}, {{"Text1", "12"}}},
        // Text wrapped in <big> tags is read as big letters of that size.
        {"falling-text",
         {{"Text1", "Hi"}, {"Check1", "1"}, {"Text3", "3"}, {"colorIndex", "4"}},
         {{"Text1", "Hi"}, {"Check1", "1"}, {"Text3", "3"}, {"colorIndex", "4"}}},
        {"falling-text",
         {{"Text1", "Hi"}, {"colorIndex", "1"}},
         {{"Text1", "Hi"}, {"Check1", "0"}, {"colorIndex", "1"}}},
        // Only the slots the grid shows are read; rows and friends per row as plain numbers.
        {"friends",
         {{"Combo1", " 1"}, {"Combo2", "2"}, {"slot0.name", "Tom"}, {"slot6.name", "hidden"}},
         {{"Combo1", "1"},
          {"Combo2", "2"},
          {"Text7", ""},
          {"slot0.name", "Tom"},
          {"slot0.profile", ""},
          {"slot0.image", ""},
          {"slot5.name", ""},
          {"slot5.profile", ""},
          {"slot5.image", ""}}},
        // With no link colour nothing of the links is shown, so nothing of them is read.
        {"page-style",
         {{"Text2", "FFFFFF"}, {"Combo5", "normal"}, {"Check2", "1"}, {"Text4", "000000"}},
         {{"BGC", ""},
          {"Text1", ""},
          {"Text2", "FFFFFF"},
          {"Combo4", "Normal"},
          {"Check1", "0"},
          {"Check2", "1"},
          {"Check3", "0"},
          {"Check4", "0"},
          {"Combo5", "normal"},
          {"Text3", ""}}},
        {"contact-box", {}, {}},
    };
    // Fields are compared as an ordered list, so both order and the presence of each expected
    // field matter.
    for (const FieldsCase& c : cases) {
        const CodeReading reading = readCode(code(c.generator, c.given));
        ASSERT_EQ(reading.pieces.size(), 1u) << c.generator << describe(c.given);
        EXPECT_EQ(reading.pieces[0].generator, c.generator);
        EXPECT_EQ(reading.pieces[0].fields, c.read) << c.generator << describe(c.given);
    }
}

// Where a piece should be found: its generator and its byte span.
struct Expected {
    std::string generator;
    std::size_t start, end;
};

struct HardCase {
    const char* what;
    std::string text;
    std::vector<Expected> pieces;
    std::vector<DamagedPiece> damaged;
};

// Appends each part to text and records a span for parts with a generator name; an empty name
// marks the user's own text. With parts {"music", m} and {"", " and "}, text becomes m + " and "
// and one piece from 0 to m.size() is expected.
std::vector<Expected> inOrder(const std::vector<std::pair<std::string, std::string>>& parts,
                              std::string& text) {
    std::vector<Expected> expected;
    for (const auto& [generator, part] : parts) {
        if (!generator.empty())
            expected.push_back({generator, text.size(), text.size() + part.size()});
        text += part;
    }
    return expected;
}

TEST(CodeReader, HardCases) {
    std::vector<HardCase> cases;
    // Cases made this way expect no damaged piece; the damaged ones are pushed by hand below.
    auto add = [&](const char* what, std::vector<std::pair<std::string, std::string>> parts) {
        HardCase c{what, "", {}, {}};
        c.pieces = inOrder(parts, c.text);
        cases.push_back(std::move(c));
    };
    // Each value holds fragments of the fixed code written around such values.
    add("values holding the code's own fixed texts",
        {{"tables", code("tables", {{"BGC", "red; border-color:x"}, {"Text2", "; } </Style>"}})},
         {"", " and "},
         {"picture", code("picture", {{"Text1", "a\", height="}, {"Text2", "3"}})},
         {"", " / "},
         {"cursor", code("cursor", {{"Text1", "1.cur);}a {cursor: url(x"}})},
         {"falling-text", code("falling-text", {{"Text1", "a</font> </span></marquee>b"}})},
         {"friends", code("friends", {{"Combo1", "1"},
                                      {"Combo2", "2"},
                                      {"slot0.name", "</a></td></tr>"},
                                      {"slot0.profile", "\"><img src=\""},
                                      {"slot5.image", "\" style=\""}})},
         {"page-style", code("page-style", {{"BGC", "red; "},
                                            {"Text2", "x; font-weight:bold; "},
                                            {"Combo5", "}"},
                                            {"Text3", "a, a:link"},
                                            {"Check5", "1"}})}});
    add("pieces back to back", {{"picture", code("picture", {{"Text1", "a.png"}})},
                                {"music", code("music", {{"Text1", "b.mp3"}})},
                                {"scroll-bars", code("scroll-bars", {{"Text1", "000000"}})},
                                {"tables", code("tables")},
                                {"blog-step1", blogStep1Code()},
                                {"blog-step2", blogStep2Code()},
                                {"url-table", urlTableCode()},
                                {"border", code("border")}});
    // A small grid's last picture address could hold everything up to the next list's cells.
    add("two friend lists, the smaller first",
        {{"friends", code("friends", {{"Combo1", "1"}, {"Combo2", "3"}, {"slot0.name", "Tom"}})},
         {"", "<p>and again:</p>"},
         {"friends", code("friends", {{"Combo1", "2"}, {"Combo2", "4"}, {"slot5.name", "Ann"}})}});
    add("the user's text around and between",
        {{"", "<p>About me: I like <b>music</b>.</p>\r\n"},
         {"page-style", code("page-style", {{"BGC", "000000"}})},
         {"", "\n<br><br>more text <Style>\n"},
         {"contact-box", contactBoxCode()},
         {"", "bye"}});

    // One byte changed: the piece is not recognised, from its start to its end.
    const std::string page = code("page-style", {{"Text2", "FFFFFF"}, {"Text3", "FF0066"}});
    // Turns "font-style" into "Font-style". "hello " is 6 bytes, so the damaged span runs from 6
    // to 6 + page.size(), and music follows at its own offsets.
    std::string damaged = page;
    damaged[page.find("font-style")] = 'F';
    const std::string music = code("music", {{"Text1", "a.mp3"}});
    cases.push_back({"one byte changed",
                     "hello " + damaged + music,
                     {{"music", 6 + page.size(), 6 + page.size() + music.size()}},
                     {{"page-style", {6, 6 + page.size()}, 6 + page.find("font-style")}}});
    // The cursor piece is changed at "align", and the reader must still report it as one damaged
    // cursor piece.
    std::string damagedCursor = code("cursor", {{"Text1", "9"}});
    damagedCursor[damagedCursor.find("align")] = 'A';
    cases.push_back({"one byte changed early on",
                     "x" + damagedCursor + "y",
                     {},
                     {{"cursor", {1, 1 + damagedCursor.size()}, 1 + damagedCursor.find("Align")}}});
    // The damaged piece ends the text, so its span must reach the text's end.
    std::string damagedTable = code("tables", {{"Text2", "FFFFFF"}});
    damagedTable.replace(damagedTable.find("border-width"), 1, "B");
    cases.push_back({"one byte changed in a piece that ends the text",
                     damagedTable,
                     {},
                     {{"tables", {0, damagedTable.size()}, damagedTable.find("Border-width")}}});

    for (const HardCase& c : cases) {
        const CodeReading reading = readCode(c.text);
        ASSERT_EQ(reading.pieces.size(), c.pieces.size()) << c.what;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const ReadPiece& piece = reading.pieces[i];
            EXPECT_EQ(piece.generator, c.pieces[i].generator) << c.what << " #" << i;
            EXPECT_EQ(piece.start, c.pieces[i].start) << c.what << " #" << i;
            EXPECT_EQ(piece.end, c.pieces[i].end) << c.what << " #" << i;
            EXPECT_EQ(oracle(piece), c.text.substr(piece.start, piece.end - piece.start))
                << c.what << " #" << i;
        }
        // Where it changed is told near the byte: a field before it may end short of it.
        ASSERT_EQ(reading.damaged.size(), c.damaged.size()) << c.what;
        for (std::size_t i = 0; i < c.damaged.size(); ++i) {
            const DamagedPiece& got = reading.damaged[i];
            EXPECT_EQ(got.generator, c.damaged[i].generator) << c.what;
            EXPECT_EQ(got.span, c.damaged[i].span) << c.what;
            // The reported byte may lie up to 8 bytes before the changed one, never after it.
            EXPECT_LE(got.changedAt, c.damaged[i].changedAt) << c.what;
            EXPECT_GE(got.changedAt + 8, c.damaged[i].changedAt) << c.what;
        }
    }
}

// One byte changed anywhere in a generator's code, in a page of other pieces: that piece is one
// finding that names its generator and says where it changed, and the others still read.
TEST(CodeReader, OneChangedByteIsOneFindingNamingItsGenerator) {
    // Whole pieces on both sides, so damage in the middle piece must not spoil how they read.
    const std::string before = code("music", {{"Text1", "a.mp3"}}) + "\n<p>me</p>\n";
    const std::string after = "\n<p>bye</p>" + code("border", {{"Text1", "3"}});
    for (const Generator& g : generators()) {
        const std::string piece = code(g.name);
        // Three places in each piece: a fifth of the way in, the middle, and 3 bytes before its
        // end.
        for (const std::size_t at : {piece.size() / 5, piece.size() / 2, piece.size() - 3}) {
            std::string changed = piece;
            // Sets the byte to '#', or to '%' where it was '#' already, so the byte always
            // changes.
            changed[at] = changed[at] == '#' ? '%' : '#';
            const CodeReading reading = readCode(before + changed + after);
            const std::string what = g.name + " changed at " + std::to_string(at);
            ASSERT_EQ(reading.damaged.size(), 1u) << what;
            const DamagedPiece& damaged = reading.damaged[0];
            EXPECT_EQ(damaged.generator, g.name) << what;
            // It ends with the piece, or (its end changed) where the next piece begins.
            EXPECT_EQ(damaged.span.start, before.size()) << what;
            EXPECT_GE(damaged.span.end, before.size() + piece.size()) << what;
            // If the change falls near the piece's end, the damage may run into the text after it,
            // but never past the first "<style" there.
            EXPECT_LE(damaged.span.end, before.size() + piece.size() + after.find("<style"))
                << what;
            // Near the byte, or (in a friend list, whose other grids read on) within the piece.
            if (g.name != "friends") {
                EXPECT_LE(damaged.changedAt, before.size() + at) << what;
                EXPECT_GE(damaged.changedAt + 8, before.size() + at) << what;
            }
            // In every case the reported byte lies inside the damaged span.
            EXPECT_GE(damaged.changedAt, damaged.span.start) << what;
            EXPECT_LT(damaged.changedAt, damaged.span.end) << what;
            ASSERT_EQ(reading.pieces.size(), 2u) << what;
            EXPECT_EQ(reading.pieces[0].generator, "music");
            EXPECT_EQ(reading.pieces[1].generator, "border");
        }
    }
}

TEST(CodeReader, ReportsTheUsersTextAsNotOurs) {
    const std::string music = code("music", {{"Text1", "a.mp3"}});
    // "intro " is 6 bytes and " middle " 8, so the user's text spans 0 to 6 and 6 + music.size()
    // to 14 + music.size(). Nothing follows the second piece, so there is no third span.
    const std::string text = "intro " + music + " middle " + music;
    const CodeReading reading = readCode(text);
    ASSERT_EQ(reading.pieces.size(), 2u);
    const std::vector<TextSpan> expected = {{0, 6}, {6 + music.size(), 14 + music.size()}};
    EXPECT_EQ(reading.notOurs, expected);

    const CodeReading none = readCode("<p>nothing of ours <br><br> here</p>");
    EXPECT_TRUE(none.pieces.empty());
    EXPECT_TRUE(none.damaged.empty());
    // With no piece, the whole 36-byte text is the user's; an empty text has no spans at all.
    EXPECT_EQ(none.notOurs, (std::vector<TextSpan>{{0, 36}}));
    EXPECT_TRUE(readCode("").notOurs.empty());
}

}  // namespace
}  // namespace quillbrook
