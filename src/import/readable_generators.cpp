#include <set>

#include "common/colour_options.h"
#include "falling_text/falling_text_code.h"
#include "fixed_snippets/fixed_texts.h"
#include "friends/friend_list_code.h"
#include "import/reading_grammar.h"
#include "style/page_style.h"
#include "widgets/border_code.h"
#include "widgets/cursor_code.h"
#include "widgets/scroll_bar_code.h"
#include "widgets/snippet_code.h"
#include "widgets/table_code.h"

namespace quillbrook::reading {
namespace {

using Build = std::function<std::optional<std::string>(const Values&)>;

Node lit(std::string text) { return {Node::Kind::Lit, std::move(text), -1, {}}; }
Node field(int f) { return {Node::Kind::Field, {}, f, {}}; }
Node set(int f, std::string value) { return {Node::Kind::Set, std::move(value), f, {}}; }
Node alt(std::vector<Seq> ways) { return {Node::Kind::Alt, {}, -1, std::move(ways)}; }

// ---- Generators whose shapes are found by running the builder ----

// How a field steers the code: free text, or one of a few values that each give the code
// another shape (check boxes, options), or free text whose emptiness leaves a part out.
struct FieldSpec {
    std::string name;
    std::string start;
    std::vector<std::string> choices;
    bool emptyLeavesOut = false;
};

FieldSpec text(std::string name, std::string start = "") {
    return {std::move(name), std::move(start), {}, false};
}
FieldSpec optionalText(std::string name) { return {std::move(name), "", {}, true}; }
FieldSpec check(std::string name) { return {std::move(name), "0", {"0", "1"}, false}; }

// Stands for field f in the code built to find a shape; no builder writes these bytes.
std::string marker(std::size_t f) { return "\x01" + std::to_string(f) + "\x02"; }

// The code built with markers, cut into fixed texts and fields. Where the builder writes a
// field again in another form (derivedRepeats), the repeat is read as a gap, and the fixed
// text before it only up to its last colon, which is where such a form begins.
std::optional<Seq> shapeOf(const std::string& code, Seq head, bool derivedRepeats) {
    Seq seq = std::move(head);
    std::set<int> seen;
    std::size_t at = 0;
    for (std::size_t open = code.find('\x01'); open != std::string::npos;
         open = code.find('\x01', at)) {
        const std::size_t close = code.find('\x02', open);
        if (close == std::string::npos) return std::nullopt;
        if (open > at) seq.push_back(lit(code.substr(at, open - at)));
        const int f = std::stoi(code.substr(open + 1, close - open - 1));
        if (!seen.insert(f).second && derivedRepeats) {
            if (!seq.empty() && seq.back().kind == Node::Kind::Lit) {
                std::string& before = seq.back().text;
                const std::size_t colon = before.rfind(':');
                if (colon != std::string::npos) before.resize(colon + 1);
            }
            seq.push_back({Node::Kind::Gap, {}, -1, {}});
        } else {
            seq.push_back(field(f));
        }
        at = close + 1;
    }
    if (at < code.size()) seq.push_back(lit(code.substr(at)));
    // A field is read up to the fixed text after it, so one must follow each.
    for (std::size_t i = 0; i < seq.size(); ++i) {
        const Node::Kind kind = seq[i].kind;
        if ((kind == Node::Kind::Field || kind == Node::Kind::Gap) &&
            (i + 1 == seq.size() || seq[i + 1].kind != Node::Kind::Lit)) {
            return std::nullopt;
        }
    }
    return seq;
}

ReadableGenerator fromBuilder(std::string name, std::vector<FieldSpec> specs, Build build,
                              bool derivedRepeats = false) {
    ReadableGenerator g;
    g.name = std::move(name);
    g.build = std::move(build);
    for (const FieldSpec& spec : specs) {
        g.fieldNames.push_back(spec.name);
        g.startValues.push_back(spec.start);
    }
    // Every combination of the fields' shape-giving values; a field that is free text
    // stands as its marker.
    std::vector<std::size_t> pick(specs.size(), 0);
    auto ways = [&](std::size_t f) {
        return specs[f].choices.empty() ? (specs[f].emptyLeavesOut ? 2u : 1u)
                                        : specs[f].choices.size();
    };
    std::set<std::string> codes;
    for (;;) {
        Values values(specs.size());
        Seq head;
        for (std::size_t f = 0; f < specs.size(); ++f) {
            const FieldSpec& spec = specs[f];
            if (!spec.choices.empty()) {
                values[f] = spec.choices[pick[f]];
                head.push_back(set(static_cast<int>(f), values[f]));
            } else if (spec.emptyLeavesOut && pick[f] == 1) {
                head.push_back(set(static_cast<int>(f), ""));
            } else {
                values[f] = marker(f);
            }
        }
        const std::optional<std::string> code = g.build(values);
        if (code && codes.insert(*code).second) {
            if (auto shape = shapeOf(*code, std::move(head), derivedRepeats)) {
                g.shapes.push_back(std::move(*shape));
            }
        }
        std::size_t f = 0;
        while (f < specs.size() && ++pick[f] == ways(f)) pick[f++] = 0;
        if (f == specs.size()) break;
    }
    return g;
}

ReadableGenerator musicReader() {
    return fromBuilder("music", {text("Text1"), check("Check1"), check("Check2"), check("Check3")},
                       [](const Values& v) -> std::optional<std::string> {
                           return generateMusicCode({v[0], v[1] == "1", v[2] == "1", v[3] == "1"});
                       });
}

ReadableGenerator pictureReader() {
    return fromBuilder(
        "picture",
        {text("Text1"), optionalText("Text2"), optionalText("Text3"), optionalText("Text4")},
        [](const Values& v) -> std::optional<std::string> {
            return generatePictureCode({v[0], v[1], v[2], v[3]});
        });
}

ReadableGenerator tablesReader() {
    return fromBuilder(
        "tables",
        {optionalText("BGC"), optionalText("Text1"), optionalText("Text3"), optionalText("Text2"),
         optionalText("Text5"), text("Combo2", "Top Left"), text("Combo3", "no-repeat"),
         text("Combo1")},
        [](const Values& v) -> std::optional<std::string> {
            TableFields f;
            f.BGC = v[0];
            f.Text1 = v[1];
            f.Text3 = v[2];
            f.Text2 = v[3];
            f.Text5 = v[4];
            f.Combo2 = v[5];
            f.Combo3 = v[6];
            f.Combo1 = v[7];
            return generateTableCode(f);
        },
        true);  // the opacity is written again as a fraction
}

ReadableGenerator scrollBarsReader() {
    return fromBuilder("scroll-bars",
                       {optionalText("Text1"), optionalText("Text2"), optionalText("Text3"),
                        optionalText("Text4")},
                       [](const Values& v) -> std::optional<std::string> {
                           return generateScrollBarCode({v[0], v[1], v[2], v[3]});
                       });
}

ReadableGenerator cursorReader() {
    return fromBuilder(
        "cursor", {text("Text1")},
        [](const Values& v) -> std::optional<std::string> { return generateCursorCode(v[0]); });
}

ReadableGenerator borderReader() {
    FieldSpec colour{"colour", "White", {}, false};
    for (const char* option : kColourOptions) colour.choices.emplace_back(option);
    return fromBuilder("border", {text("Text1"), colour},
                       [](const Values& v) -> std::optional<std::string> {
                           return generateBorderCode(v[0], v[1]);
                       });
}

ReadableGenerator fixedReader(std::string name, const std::string& (*code)()) {
    return fromBuilder(std::move(name), {},
                       [code](const Values&) -> std::optional<std::string> { return code(); });
}

ReadableGenerator fallingTextReader() {
    // Read in normal letters; text wrapped in <big> tags is then offered as big letters.
    FieldSpec colour{"colorIndex", "0", {}, false};
    for (std::size_t i = 0; i < kColourOptions.size(); ++i)
        colour.choices.push_back(std::to_string(i));
    ReadableGenerator g = fromBuilder(
        "falling-text", {text("Text1"), {"Check1", "0", {"0"}, false}, text("Text3", "1"), colour},
        [](const Values& v) -> std::optional<std::string> {
            const auto mode = v[1] == "1" ? FallingTextMode::Big : FallingTextMode::Normal;
            FallingTextCode built = buildFallingTextCode(
                v[0], mode, v[2], kColourOptions.at(static_cast<std::size_t>(std::stoi(v[3]))));
            if (!built.built) return std::nullopt;
            return std::move(built.code);
        });
    g.preferred = [](const Values& v) -> std::optional<std::vector<std::pair<int, std::string>>> {
        constexpr std::string_view kStart = "<big>", kEnd = "</big>";
        std::string_view inner = v[0];
        long wrappers = 0;
        while (wrappers < kMaxFallingTextSize && inner.size() >= kStart.size() + kEnd.size() &&
               inner.starts_with(kStart) && inner.ends_with(kEnd)) {
            inner = inner.substr(kStart.size(), inner.size() - kStart.size() - kEnd.size());
            ++wrappers;
        }
        if (wrappers == 0) return std::nullopt;
        return std::vector<std::pair<int, std::string>>{
            {0, std::string(inner)}, {1, "1"}, {2, std::to_string(wrappers)}};
    };
    return g;
}

ReadableGenerator friendsReader() {
    std::vector<FieldSpec> specs = {{"Combo1", "2", {"1", "2", "3", "4", "5"}, false},
                                    {"Combo2", "4", {"1", "2", "3", "4", "5"}, false},
                                    optionalText("Text7")};
    for (int i = 0; i < kFriendSlotCount; ++i) {
        for (const char* part : {"name", "profile", "image"}) {
            specs.push_back(text("slot" + std::to_string(i) + "." + part));
        }
    }
    return fromBuilder("friends", std::move(specs),
                       [](const Values& v) -> std::optional<std::string> {
                           FriendGrid grid;
                           grid.rows = v[0];
                           grid.friendsPerRow = v[1];
                           grid.viewAllLink = v[2];
                           for (std::size_t i = 0; i < kFriendSlotCount; ++i) {
                               grid.friendSlots[i] = {v[3 + 3 * i], v[4 + 3 * i], v[5 + 3 * i]};
                           }
                           return generateFriendListCode(grid);
                       });
}

// ---- The page style code, whose shape is written out: its tests are too many to try ----

namespace page {
// Field indices: the 13 texts, then Check1 to Check12.
enum : int {
    BGC,
    Text1,
    Text2,
    Text3,
    Text4,
    Combo1,
    Combo2,
    Combo3,
    Combo4,
    Combo5,
    Combo6,
    Combo7,
    Combo8
};
constexpr int check(int n) { return 12 + n; }

// The link and hover rules share one shape.
Seq linkRule(const char* selectors, int colour, int size, int bold, int underlined, int italic,
             int crossedOut) {
    return {
        lit(selectors),
        field(colour),
        lit("; font-size:"),
        field(size),
        lit("; "),
        alt({{lit("font-weight:bold; "), set(bold, "1")},
             {lit("font-weight:normal; "), set(bold, "0")},
             {set(bold, "2")}}),
        alt({{lit("text-decoration:underline line-through; "), set(underlined, "1"),
              set(crossedOut, "1")},
             {lit("text-decoration:underline; "), set(underlined, "1"), set(crossedOut, "0")},
             {set(underlined, "0")}}),
        alt({{lit("font-style:italic"), set(italic, "1")},
             {lit("font-style:normal"), set(italic, "0")},
             {set(italic, "2")}}),
        alt({{lit("; text-decoration:line-through; "), set(crossedOut, "1")}, {lit("; ")}}),
        lit("font-family:"),
        field(Combo8),
        lit(", verdana, arial, sans-serif; } "),
    };
}

Seq shape() {
    Seq textRule = {
        lit(" body, div, p, strong, td, .text, .blacktext10, .blacktext12, a.searchlinkSmall, "
            "a.searchlinkSmall:link, a.searchlinkSmall:visited{ color:"),
        field(Text2),
        lit("; "),
        alt({{lit("font-size:"), field(Combo4), lit("; ")}, {set(Combo4, "Normal")}}),
        alt({{lit("font-weight:bold; "), set(check(1), "1")},
             {lit("font-weight:normal; "), set(check(1), "0")}}),
        alt({{lit("text-decoration:underline line-through; "), set(check(2), "1"),
              set(check(4), "1")},
             {lit("text-decoration:underline; "), set(check(2), "1"), set(check(4), "0")},
             {lit("text-decoration:line-through; "), set(check(2), "0"), set(check(4), "1")},
             {set(check(2), "0"), set(check(4), "0")}}),
        alt({{lit("font-style:italic; "), set(check(3), "1")},
             {lit("font-style:normal; "), set(check(3), "0")}}),
        alt({{lit("}"), set(Combo5, "normal")},
             {lit(" font-family:"), field(Combo5), lit(", verdana, arial, sans-serif; } ")}}),
    };
    Seq links = linkRule(
        "a, a:link, a:visited, a.navbar, a.navbar:link, a.navbar:visited, a.man, a.man:link, "
        "a.man:visited, a.redlink, a.redlink:visited{ color:",
        Text3, Combo6, check(8), check(7), check(6), check(5));
    links.push_back(
        alt({linkRule("a:hover, a:active, a.navbar:hover, a.navbar:active, a.man:hover, "
                      "a.man:active, a.searchlinkSmall:hover, a.searchlinkSmall:active, "
                      "a.redlink:hover, a.redlink:hover{ color:",
                      Text4, Combo7, check(12), check(11), check(10), check(9)),
             {set(Text4, "")}}));
    return {
        lit("<Style type=\"text/css\"> "),
        alt({{lit("body{ background-color:"), field(BGC), lit("; ")},
             {set(BGC, ""), lit("body {")}}),
        alt({{lit("background-image:url("), field(Text1), lit("); background-position:"),
              field(Combo1), lit("; background-attachment:"), field(Combo3),
              lit("; background-repeat:"), field(Combo2), lit("; }")},
             {set(Text1, ""), lit("} ")}}),
        lit("Table, Td{ background-color:transparent; }"),
        alt({textRule, {set(Text2, "")}}),
        alt({links, {set(Text3, "")}}),
        lit(std::string(" </Style> <br><br> This page was edited with <a href=\"") +
            kHomePageAddress + "\">Quillbrook</a><br><br>"),
    };
}
}  // namespace page

ReadableGenerator pageStyleReader() {
    ReadableGenerator g;
    g.name = "page-style";
    const PageStyleSettings start;
    const auto texts = start.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        g.fieldNames.emplace_back(PageStyleSettings::kTextNames[i]);
        g.startValues.push_back(*texts[i]);
    }
    for (const char* name : PageStyleSettings::kCheckNames) {
        g.fieldNames.emplace_back(name);
        g.startValues.emplace_back("0");
    }
    g.shapes = {page::shape()};
    g.build = [](const Values& v) -> std::optional<std::string> {
        PageStyleSettings s;
        const auto texts = s.texts();
        for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = v[i];
        const auto checks = s.checks();
        for (std::size_t i = 0; i < checks.size(); ++i) *checks[i] = std::stoi(v[texts.size() + i]);
        return generatePageStyleCode(s);
    };
    return g;
}

// Long fixed texts that end a field are searched for with a skip table: the code is full of
// the quotes and spaces they begin with.
void addFinders(Seq& seq) {
    constexpr std::size_t kLong = 8;
    for (Node& node : seq) {
        if (node.kind == Node::Kind::Lit && node.text.size() >= kLong) {
            node.finder =
                std::make_shared<std::boyer_moore_horspool_searcher<const char*, std::hash<char>,
                                                                    std::equal_to<char>>>(
                    node.text.data(), node.text.data() + node.text.size());
        }
        for (Seq& way : node.ways) addFinders(way);
    }
}

}  // namespace

const std::vector<ReadableGenerator>& readableGenerators() {
    // In the order of the command line's generator table.
    static const std::vector<ReadableGenerator> table = [] {
        std::vector<ReadableGenerator> all = {
            pageStyleReader(),
            friendsReader(),
            musicReader(),
            pictureReader(),
            tablesReader(),
            scrollBarsReader(),
            fallingTextReader(),
            cursorReader(),
            borderReader(),
            fixedReader("blog-step1", blogStep1Code),
            fixedReader("blog-step2", blogStep2Code),
            fixedReader("contact-box", contactBoxCode),
            fixedReader("url-table", urlTableCode),
        };
        for (ReadableGenerator& g : all) {
            for (Seq& shape : g.shapes) addFinders(shape);
        }
        return all;
    }();
    return table;
}

}  // namespace quillbrook::reading
