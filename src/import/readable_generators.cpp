#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <variant>

#include "common/css_colour.h"
#include "common/home_page.h"
#include "generators/generator.h"
#include "import/reading_grammar.h"
#include "style/page_style.h"
#include "style/page_style_fields.h"

namespace quillbrook::reading {
namespace {

using Build = std::function<std::optional<std::string>(const Values&)>;

Node lit(std::string text) { return {Node::Kind::Lit, std::move(text), -1, {}, {}}; }
Node field(int f) { return {Node::Kind::Field, {}, f, {}, {}}; }
Node set(int f, std::string value) { return {Node::Kind::Set, std::move(value), f, {}, {}}; }
Node alt(std::vector<Seq> ways) { return {Node::Kind::Alt, {}, -1, std::move(ways), {}}; }

// ---- Generators whose shapes are found by running the builder ----

// How a field steers the code: free text, or one of a few values that each give the code
// another shape (check boxes, options, a combo whose text the code never shows), or free text
// whose emptiness leaves a part out. The last two are found by building.
struct ReadField {
    std::string name;
    std::string start;
    std::vector<std::string> choices;
    std::vector<std::string> offered;  // a combo's list
    bool emptyLeavesOut = false;
};

// The values of a field that each give the code its own shape, by the field's kind.
std::vector<std::string> steeringValues(const FieldEntry& field) {
    switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::Combo:
            return {};
        case FieldKind::Check:
            return {"0", "1"};
        case FieldKind::GreyableCheck:
            return {"0", "1", "2"};
        case FieldKind::OptionIndex: {
            std::vector<std::string> indices;
            for (std::size_t i = 0; i < field.choices.size(); ++i)
                indices.push_back(std::to_string(i));
            return indices;
        }
        case FieldKind::OptionCaption:
            return {field.choices.begin(), field.choices.end()};
    }
    return {};
}

// The position of a record member in its table, which is the reader's field index.
template <class Record, class Value>
int indexOf(FieldTable<Record> table, Value Record::*member) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto* held = std::get_if<Value Record::*>(&table[i].member);
        if (held != nullptr && *held == member) return static_cast<int>(i);
    }
    throw std::logic_error("a record member is missing from its field table");
}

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
            seq.push_back({Node::Kind::Gap, {}, -1, {}, {}});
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

std::string withoutAll(std::string code, const std::string& piece) {
    for (std::size_t at = code.find(piece); at != std::string::npos; at = code.find(piece, at))
        code.erase(at, piece.size());
    return code;
}

// Builds once per free text field to learn how it steers the code: a combo whose text never
// shows steers by its list; a text whose emptiness changes more than the text leaves a part out.
void findSteering(std::vector<ReadField>& entries, const Build& build) {
    auto codeWith = [&](std::size_t changed, const std::string& value) {
        Values values(entries.size());
        for (std::size_t f = 0; f < entries.size(); ++f)
            values[f] = entries[f].choices.empty() ? marker(f) : entries[f].start;
        if (changed < entries.size()) values[changed] = value;
        return build(values);
    };
    const std::optional<std::string> all = codeWith(entries.size(), {});
    if (!all) return;
    for (std::size_t f = 0; f < entries.size(); ++f) {
        if (!entries[f].offered.empty() && all->find(marker(f)) == std::string::npos)
            entries[f].choices = entries[f].offered;
    }
    const std::optional<std::string> steered = codeWith(entries.size(), {});
    if (!steered) return;
    for (std::size_t f = 0; f < entries.size(); ++f) {
        if (!entries[f].choices.empty()) continue;
        entries[f].emptyLeavesOut = codeWith(f, "") != withoutAll(*steered, marker(f));
    }
}

// The shapes of a generator's code, found by building it with every combination of the values
// that steer it.
void findShapes(ReadableGenerator& g, std::vector<ReadField> entries, bool derivedRepeats) {
    findSteering(entries, g.build);
    // Every combination of the fields' shape-giving values; a field that is free text
    // stands as its marker.
    std::vector<std::size_t> pick(entries.size(), 0);
    auto ways = [&](std::size_t f) {
        return entries[f].choices.empty() ? (entries[f].emptyLeavesOut ? 2u : 1u)
                                          : entries[f].choices.size();
    };
    std::set<std::string> codes;
    for (;;) {
        Values values(entries.size());
        Seq head;
        for (std::size_t f = 0; f < entries.size(); ++f) {
            const ReadField& entry = entries[f];
            if (!entry.choices.empty()) {
                values[f] = entry.choices[pick[f]];
                head.push_back(set(static_cast<int>(f), values[f]));
            } else if (entry.emptyLeavesOut && pick[f] == 1) {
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
        while (f < entries.size() && ++pick[f] == ways(f)) pick[f++] = 0;
        if (f == entries.size()) break;
    }
}

// ---- The page style code, whose shape is written out: its tests are too many to try ----

// A text rule's underline and line-through checks, which share one property.
Node decorationWays(int underlined, int crossedOut) {
    return alt({{lit("text-decoration:underline line-through; "), set(underlined, "1"),
                 set(crossedOut, "1")},
                {lit("text-decoration:underline; "), set(underlined, "1"), set(crossedOut, "0")},
                {lit("text-decoration:line-through; "), set(underlined, "0"), set(crossedOut, "1")},
                {set(underlined, "0"), set(crossedOut, "0")}});
}

// A rule's bold check: on, off, or (greyed) left as the page has it.
Node boldWays(int bold) {
    return alt({{lit("font-weight:bold; "), set(bold, "1")},
                {lit("font-weight:normal; "), set(bold, "0")},
                {set(bold, "2")}});
}

namespace page {
using S = PageStyleSettings;

// The reader's index of a setting: its place in the window's field table.
template <class Value>
int at(Value S::*member) {
    return indexOf(pageStyleFields(), member);
}

// The link and hover rules share one shape.
Seq linkRule(const char* selectors, int colour, int size, int bold, int underlined, int italic,
             int crossedOut) {
    return {
        lit(selectors),
        field(colour),
        lit("; font-size:"),
        field(size),
        lit("; "),
        boldWays(bold),
        alt({{lit("text-decoration:underline line-through; "), set(underlined, "1"),
              set(crossedOut, "1")},
             {lit("text-decoration:underline; "), set(underlined, "1"), set(crossedOut, "0")},
             {set(underlined, "0")}}),
        alt({{lit("font-style:italic"), set(italic, "1")},
             {lit("font-style:normal"), set(italic, "0")},
             {set(italic, "2")}}),
        alt({{lit("; text-decoration:line-through; "), set(crossedOut, "1")}, {lit("; ")}}),
        lit("font-family:"),
        field(at(&S::Combo8)),
        lit(", verdana, arial, sans-serif; } "),
    };
}

Seq shape() {
    const int fontSize = at(&S::Combo4);
    const int font = at(&S::Combo5);
    const int bold = at(&S::Check1), underlined = at(&S::Check2), italic = at(&S::Check3),
              crossedOut = at(&S::Check4);
    Seq textRule = {
        lit(" body, div, p, strong, td, .text, .blacktext10, .blacktext12, a.searchlinkSmall, "
            "a.searchlinkSmall:link, a.searchlinkSmall:visited{ color:"),
        field(at(&S::Text2)),
        lit("; "),
        alt({{lit("font-size:"), field(fontSize), lit("; ")}, {set(fontSize, "Normal")}}),
        alt({{lit("font-weight:bold; "), set(bold, "1")},
             {lit("font-weight:normal; "), set(bold, "0")}}),
        decorationWays(underlined, crossedOut),
        alt({{lit("font-style:italic; "), set(italic, "1")},
             {lit("font-style:normal; "), set(italic, "0")}}),
        alt({{lit("}"), set(font, "normal")},
             {lit(" font-family:"), field(font), lit(", verdana, arial, sans-serif; } ")}}),
    };
    Seq links = linkRule(
        "a, a:link, a:visited, a.navbar, a.navbar:link, a.navbar:visited, a.man, a.man:link, "
        "a.man:visited, a.redlink, a.redlink:visited{ color:",
        at(&S::Text3), at(&S::Combo6), at(&S::Check8), at(&S::Check7), at(&S::Check6),
        at(&S::Check5));
    links.push_back(
        alt({linkRule("a:hover, a:active, a.navbar:hover, a.navbar:active, a.man:hover, "
                      "a.man:active, a.searchlinkSmall:hover, a.searchlinkSmall:active, "
                      "a.redlink:hover, a.redlink:hover{ color:",
                      at(&S::Text4), at(&S::Combo7), at(&S::Check12), at(&S::Check11),
                      at(&S::Check10), at(&S::Check9)),
             {set(at(&S::Text4), "")}}));
    return {
        lit("<Style type=\"text/css\"> "),
        alt({{lit("body{ background-color:"), field(at(&S::BGC)), lit("; ")},
             {set(at(&S::BGC), ""), lit("body {")}}),
        alt({{lit("background-image:url("), field(at(&S::Text1)), lit("); background-position:"),
              field(at(&S::Combo1)), lit("; background-attachment:"), field(at(&S::Combo3)),
              lit("; background-repeat:"), field(at(&S::Combo2)), lit("; }")},
             {set(at(&S::Text1), ""), lit("} ")}}),
        lit("Table, Td{ background-color:transparent; }"),
        alt({textRule, {set(at(&S::Text2), "")}}),
        alt({links, {set(at(&S::Text3), "")}}),
        lit(std::string(" </Style> <br><br> This page was edited with <a href=\"") +
            kHomePageAddress + "\">Quillbrook</a><br><br>"),
    };
}
}  // namespace page

// Today's page style code: colours are read with the "#" the code gives them, which the
// preferred reading then takes off where the field held six hex digits.
namespace today {
using page::at;

Seq rule(const char* selectors, int colour, int size, int font, int bold, int underlined,
         int italic, int crossedOut) {
    return {
        lit(std::string(selectors) + "{ color:"),
        field(colour),
        lit("; "),
        alt({{lit("font-size:"), field(size), lit("; ")}, {set(size, "Normal")}}),
        boldWays(bold),
        decorationWays(underlined, crossedOut),
        alt({{lit("font-style:italic; "), set(italic, "1")},
             {lit("font-style:normal; "), set(italic, "0")},
             {set(italic, "2")}}),
        alt({{lit("font-family:"), field(font), lit(", verdana, arial, sans-serif; ")},
             {set(font, "Normal")}}),
        lit("} "),
    };
}

Seq shape() {
    using S = PageStyleSettings;
    const int background = at(&S::BGC), picture = at(&S::Text1);
    Seq links = rule(kTodayLinkSelectors, at(&S::Text3), at(&S::Combo6), at(&S::Combo8),
                     at(&S::Check8), at(&S::Check7), at(&S::Check6), at(&S::Check5));
    links.push_back(alt({rule(kTodayHoverSelectors, at(&S::Text4), at(&S::Combo7), at(&S::Combo8),
                              at(&S::Check12), at(&S::Check11), at(&S::Check10), at(&S::Check9)),
                         {set(at(&S::Text4), "")}}));
    return {
        lit("<style type=\"text/css\"> "),
        alt({{lit("body{ "),
              alt({{lit("background-color:"), field(background), lit("; ")},
                   {set(background, "")}}),
              alt({{lit("background-image:url("), field(picture), lit("); background-position:"),
                    field(at(&S::Combo1)), lit("; background-attachment:"), field(at(&S::Combo3)),
                    lit("; background-repeat:"), field(at(&S::Combo2)),
                    lit("; } main{ background-color:transparent; } ")},
                   {set(picture, ""), lit("} main{ background-color:"), field(background),
                    lit("; } ")}})},
             {set(background, ""), set(picture, "")}}),
        lit(kTodayClearCells),
        alt({rule(kTodayTextSelectors, at(&S::Text2), at(&S::Combo4), at(&S::Combo5),
                  at(&S::Check1), at(&S::Check2), at(&S::Check3), at(&S::Check4)),
             {set(at(&S::Text2), "")}}),
        alt({links, {set(at(&S::Text3), "")}}),
        lit(std::string("</style> <br><br> This page was edited with <a href=\"") +
            kHomePageAddress + "\">Quillbrook</a><br><br>"),
    };
}
}  // namespace today

// Long fixed texts that end a field are searched for with a skip table: the code is full of
// the quotes and spaces they begin with. Each text gets its number.
void addFinders(Seq& seq, std::map<std::string, int>& ids) {
    constexpr std::size_t kLong = 8;
    for (Node& node : seq) {
        if (node.kind == Node::Kind::Lit) {
            node.textId = ids.try_emplace(node.text, static_cast<int>(ids.size())).first->second;
        }
        if (node.kind == Node::Kind::Lit && node.text.size() >= kLong) {
            node.finder =
                std::make_shared<std::boyer_moore_horspool_searcher<const char*, std::hash<char>,
                                                                    std::equal_to<char>>>(
                    node.text.data(), node.text.data() + node.text.size());
        }
        for (Seq& way : node.ways) addFinders(way, ids);
    }
}

// The generators whose shapes are written out here rather than found by building, by name and
// kind of page. Null: found by building on the 2006 page; not read back on today's, where the
// friend list leaves out too many parts (each text of each slot that may be empty) for its
// shapes to be found by building.
const std::map<std::string, PerPageKind<Seq (*)()>, std::less<>>& writtenShapes() {
    static const std::map<std::string, PerPageKind<Seq (*)()>, std::less<>> shapes = {
        {"page-style", {page::shape, today::shape}},
        {"friends", {nullptr, nullptr}},
    };
    return shapes;
}

// The reader's view of a generator: its fields (the file it may read is no field of the code),
// its builder over them, and the shapes of its code. Slot fields follow the others, slot by
// slot ("slot0.name", "slot0.profile", ..., "slot1.name"), which is the order import prints.
ReadableGenerator readerOf(const Generator& generator, std::optional<PageKind> page) {
    ReadableGenerator g;
    g.name = generator.name;
    g.page = page;
    std::vector<ReadField> entries;
    auto add = [&](const FieldEntry& f, int slot) {
        ReadField entry{f.nameInSlot(slot), f.start, steeringValues(f), {}, false};
        if (f.kind == FieldKind::Combo) entry.offered.assign(f.choices.begin(), f.choices.end());
        g.fieldNames.push_back(entry.name);
        g.startValues.push_back(entry.start);
        entries.push_back(std::move(entry));
    };
    int slots = 0;
    for (const FieldEntry& f : generator.fields) {
        if (f.loadsFile) continue;
        if (f.slotCount == 0) add(f, 0);
        slots = std::max(slots, f.slotCount);
    }
    for (int slot = 0; slot < slots; ++slot) {
        for (const FieldEntry& f : generator.fields) {
            if (f.slotCount > slot) add(f, slot);
        }
    }
    auto valuesOf = [names = g.fieldNames](const Values& v) {
        std::map<std::string, std::string> given;
        for (std::size_t f = 0; f < names.size(); ++f) given.emplace(names[f], v[f]);
        return FieldValues(std::move(given));
    };
    g.build = [valuesOf, build = generator.build, kind = page.value_or(PageKind::Classic)](
                  const Values& v) -> std::optional<std::string> {
        Outcome built = build(valuesOf(v), kind);
        if (!built.ok) return std::nullopt;
        return std::move(built.text);
    };
    if (generator.preferredReading) {
        g.preferred =
            [valuesOf, names = g.fieldNames, preferred = generator.preferredReading](
                const Values& v) -> std::optional<std::vector<std::pair<int, std::string>>> {
            const std::optional<FieldChanges> changes = preferred(valuesOf(v));
            if (!changes) return std::nullopt;
            std::vector<std::pair<int, std::string>> byIndex;
            for (const auto& [name, value] : *changes) {
                const auto at = std::find(names.begin(), names.end(), name);
                if (at == names.end()) throw std::logic_error("no field " + name + " to prefer");
                byIndex.emplace_back(static_cast<int>(at - names.begin()), value);
            }
            return byIndex;
        };
    }
    // Today's code writes a colour of six hex digits with "#" before it: the field is read
    // without it, as it was typed. (No generator of today's code has a preferred reading.)
    if (page == PageKind::Today) {
        g.preferred =
            [](const Values& v) -> std::optional<std::vector<std::pair<int, std::string>>> {
            std::vector<std::pair<int, std::string>> typed;
            for (std::size_t f = 0; f < v.size(); ++f) {
                if (v[f].size() == 7 && v[f][0] == '#' && cssColour(v[f].substr(1)) == v[f])
                    typed.emplace_back(static_cast<int>(f), v[f].substr(1));
            }
            if (typed.empty()) return std::nullopt;
            return typed;
        };
    }
    if (const auto written = writtenShapes().find(g.name); written != writtenShapes().end()) {
        if (Seq(*shape)() = written->second[page.value_or(PageKind::Classic)]) {
            g.shapes = {shape()};
        } else {
            findShapes(g, std::move(entries), generator.derivedRepeats);
        }
    } else {
        findShapes(g, std::move(entries), generator.derivedRepeats);
    }
    return g;
}

std::size_t textCount = 0;

bool readBack(const std::string& name, PageKind page) {
    if (page == PageKind::Classic) return true;
    const auto written = writtenShapes().find(name);
    return written == writtenShapes().end() || written->second[page] != nullptr;
}

}  // namespace

const std::vector<ReadableGenerator>& readableGenerators() {
    // In the order of the list of generators.
    static const std::vector<ReadableGenerator> table = [] {
        for (const auto& [name, shape] : writtenShapes()) {
            if (generatorNamed(name) == nullptr) throw std::logic_error("no generator " + name);
        }
        std::vector<ReadableGenerator> all;
        // Code that is the same on every page is read once and names no page.
        for (const Generator& generator : generators()) {
            if (generator.samePerPage) {
                all.push_back(readerOf(generator, std::nullopt));
                continue;
            }
            for (const PageKind page : kPageKinds) {
                if (readBack(generator.name, page)) all.push_back(readerOf(generator, page));
            }
        }
        std::map<std::string, int> ids;
        for (ReadableGenerator& g : all) {
            for (Seq& shape : g.shapes) addFinders(shape, ids);
        }
        textCount = ids.size();
        return all;
    }();
    return table;
}

std::size_t fixedTextCount() {
    readableGenerators();
    return textCount;
}

}  // namespace quillbrook::reading
