#include "import/code_reader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

#include "import/reading_grammar.h"

namespace quillbrook {
namespace {

using reading::Node;
using reading::ReadableGenerator;
using reading::Seq;
using reading::Values;

// A piece whose fields hold the code's own fixed texts can be read in many ways; past this
// many steps a shape is given up rather than searched on.
constexpr int kStepBudget = 4000;

// Where the nearest reading fails, the other ways of ending each field are tried, all shapes
// at one place sharing a number of steps in proportion to the text the piece may cover: what
// keeps text full of our fixed texts from taking time out of proportion to its length.
constexpr std::size_t kRetryStepsBase = 1000;
constexpr std::size_t kRetryStepsPerByte = 4;

// How much of the text all of a generator's code begins with makes a piece look like its
// code: enough to tell code from the user's words, short enough to catch damage early on.
constexpr std::size_t kBeginning = 16;

const std::string* firstFixedText(const Seq& shape) {
    for (const Node& node : shape) {
        if (node.kind == Node::Kind::Lit) return &node.text;
        if (node.kind != Node::Kind::Set) return nullptr;
    }
    return nullptr;
}

// Where each fixed text stands in the text, found as the reading asks and kept: the text is
// searched for each fixed text at most once from front to back while the places asked about
// move forward, as they do from one beginning of a piece to the next.
class FixedTextIndex {
  public:
    explicit FixedTextIndex(std::string_view text)
        : text_(text), known_(reading::fixedTextCount()) {}

    // The first place from `from` on, and not past `last`, where the fixed text begins.
    std::size_t next(const Node& fixed, std::size_t from, std::size_t last) {
        const std::size_t size = fixed.text.size();
        if (text_.size() < size) return std::string_view::npos;
        last = std::min(last, text_.size() - size);
        if (from > last) return std::string_view::npos;
        Known& known = known_[static_cast<std::size_t>(fixed.textId)];
        if (from < known.from || from > known.to) known = {{}, from, from};
        const auto at = std::lower_bound(known.places.begin(), known.places.end(), from);
        if (at != known.places.end()) return *at <= last ? *at : std::string_view::npos;
        if (known.to > last) return std::string_view::npos;
        const std::size_t found = search(fixed, known.to, last + size);
        if (found == std::string_view::npos) {
            known.to = last + 1;
            return std::string_view::npos;
        }
        known.places.push_back(found);
        known.to = found + 1;
        return found;
    }

  private:
    // All the places in [from, to) where one fixed text begins.
    struct Known {
        std::vector<std::size_t> places;
        std::size_t from = 0;
        std::size_t to = 0;
    };

    std::size_t search(const Node& fixed, std::size_t from, std::size_t end) const {
        const std::string_view in = text_.substr(0, end);
        if (!fixed.finder) return in.find(fixed.text, from);
        const char* stop = in.data() + in.size();
        const char* at = std::search(in.data() + from, stop, *fixed.finder);
        return at == stop ? std::string_view::npos : static_cast<std::size_t>(at - in.data());
    }

    std::string_view text_;
    std::vector<Known> known_;  // by text number
};

// A way of reading a piece, and how many of its bytes it reads as fixed text.
struct Reading {
    ReadPiece piece;
    std::size_t fixed = 0;
};

// Of two ways of reading code at one place, the one the user made: the shorter piece (a
// longer one holds other pieces or the user's text in its fields), and of equally long ones
// the one that reads more as fixed text (an address does not end in the loop attribute).
bool better(const Reading& a, const Reading& b) {
    if (a.piece.end != b.piece.end) return a.piece.end < b.piece.end;
    return a.fixed > b.fixed;
}

// What the text holds: where code of any kind may begin, and where each fixed text stands.
struct Scene {
    std::string_view text;
    std::vector<std::size_t> beginnings;  // in order
    FixedTextIndex index;

    // The furthest a field from pos may end without holding the beginning of another piece.
    std::size_t lastEnd(std::size_t pos) const {
        const auto next = std::lower_bound(beginnings.begin(), beginnings.end(), pos);
        return next == beginnings.end() ? text.size()
                                        : std::min(*next + kBeginning - 1, text.size());
    }
};

// Tries the shapes of one generator at one place of the text. A field never holds the
// beginning of another piece. It ends first where its next fixed text stands nearest, which is
// how nearly every piece reads; only where no shape reads so are its later ends tried.
class Matcher {
  public:
    Matcher(const ReadableGenerator& generator, Scene& scene, std::size_t start)
        : g_(generator), scene_(scene), start_(start), values_(generator.fieldNames.size()) {}

    // Nearest first; retry: every end of each field, within the steps left in *budget.
    std::optional<Reading> read(const Seq& shape, bool retry, int* budget) {
        retry_ = retry;
        budget_ = budget;
        steps_ = 0;
        fixed_ = 0;
        otherEnds_ = false;
        std::fill(values_.begin(), values_.end(), std::nullopt);
        found_.reset();
        run(&shape, 0, nullptr, start_);
        return std::move(found_);
    }

    // How far into the text the nearest readings got: where a damaged piece goes wrong.
    std::size_t furthest() const { return furthest_; }
    // Whether the last nearest reading passed over later ends of a field, which a retry tries.
    bool passedOtherEnds() const { return otherEnds_; }

  private:
    // Where to go on once a sequence of alternatives has been read through.
    struct Frame {
        const Seq* seq;
        std::size_t index;
        const Frame* up;
    };

    bool startsWith(std::size_t pos, std::string_view fixed) const {
        return scene_.text.substr(pos).starts_with(fixed);
    }

    // Where the text first differs from a fixed text expected at pos: how far reading got.
    void noteMismatch(std::size_t pos, std::string_view fixed) {
        if (retry_) return;
        const std::string_view here = scene_.text.substr(pos);
        const auto differ = std::mismatch(here.begin(), here.end(), fixed.begin(), fixed.end());
        furthest_ =
            std::max(furthest_, pos + static_cast<std::size_t>(differ.first - here.begin()));
    }

    bool spend() {
        if (retry_) return --*budget_ >= 0;
        return ++steps_ <= kStepBudget;
    }

    bool run(const Seq* seq, std::size_t i, const Frame* up, std::size_t pos) {
        if (!spend()) return false;
        if (!retry_) furthest_ = std::max(furthest_, pos);
        while (i == seq->size()) {
            if (up == nullptr) return accept(pos);
            seq = up->seq;
            i = up->index;
            up = up->up;
        }
        const Node& node = (*seq)[i];
        std::optional<std::string_view>* value =
            node.field >= 0 ? &values_[static_cast<std::size_t>(node.field)] : nullptr;
        switch (node.kind) {
            case Node::Kind::Lit:
                if (!startsWith(pos, node.text)) {
                    noteMismatch(pos, node.text);
                    return false;
                }
                fixed_ += node.text.size();
                if (run(seq, i + 1, up, pos + node.text.size())) return true;
                fixed_ -= node.text.size();
                return false;
            case Node::Kind::Set:
                if (*value) return **value == node.text && run(seq, i + 1, up, pos);
                *value = node.text;
                if (run(seq, i + 1, up, pos)) return true;
                value->reset();
                return false;
            case Node::Kind::Alt: {
                const Frame next{seq, i + 1, up};
                for (const Seq& way : node.ways) {
                    if (run(&way, 0, &next, pos)) return true;
                }
                return false;
            }
            case Node::Kind::Field:
                // A field met again must read the same.
                if (*value)
                    return startsWith(pos, **value) && run(seq, i + 1, up, pos + (*value)->size());
                [[fallthrough]];
            case Node::Kind::Gap: {
                // The text up to each place the next fixed text stands, nearest first.
                const Node& next = (*seq)[i + 1];
                const std::size_t last = scene_.lastEnd(pos);
                for (std::size_t q = scene_.index.next(next, pos, last);
                     q != std::string_view::npos; q = scene_.index.next(next, q + 1, last)) {
                    if (value != nullptr) *value = scene_.text.substr(pos, q - pos);
                    if (run(seq, i + 1, up, q)) return true;
                    if (!retry_) {
                        if (scene_.index.next(next, q + 1, last) != std::string_view::npos)
                            otherEnds_ = true;
                        break;
                    }
                    if (*budget_ < 0) break;
                }
                // Where an empty field would have gone wrong.
                noteMismatch(pos, next.text);
                if (value != nullptr) value->reset();
                return false;
            }
        }
        return false;
    }

    bool accept(std::size_t end) {
        Values all = g_.startValues;
        std::vector<bool> shown(all.size());
        for (std::size_t f = 0; f < all.size(); ++f) {
            if (values_[f]) {
                all[f] = std::string(*values_[f]);
                shown[f] = true;
            }
        }
        const std::optional<std::string> built = g_.build(all);
        if (!built || *built != scene_.text.substr(start_, end - start_)) return false;
        if (g_.preferred) {
            if (const auto better = g_.preferred(all)) {
                Values other = all;
                for (const auto& [f, v] : *better) other[static_cast<std::size_t>(f)] = v;
                if (g_.build(other) == built) {
                    all = std::move(other);
                    for (const auto& change : *better)
                        shown[static_cast<std::size_t>(change.first)] = true;
                }
            }
        }
        ReadPiece piece{g_.name, g_.page, {}, start_, end};
        for (std::size_t f = 0; f < all.size(); ++f) {
            if (shown[f]) piece.fields.emplace_back(g_.fieldNames[f], all[f]);
        }
        found_ = Reading{std::move(piece), fixed_};
        return true;
    }

    const ReadableGenerator& g_;
    Scene& scene_;
    std::size_t start_;
    std::vector<std::optional<std::string_view>> values_;
    std::optional<Reading> found_;
    std::size_t fixed_ = 0;  // bytes read as fixed text on the way being tried
    int steps_ = 0;
    bool retry_ = false;
    int* budget_ = nullptr;
    bool otherEnds_ = false;
    std::size_t furthest_ = 0;
};

// One generator's ways in: the text all its shapes begin with, each shape with the fixed text
// it begins with, and the fixed texts its shapes end with.
struct Entry {
    const ReadableGenerator* generator = nullptr;
    std::string start;
    std::vector<std::string> heads;  // the first kBeginning bytes of each way it begins
    std::vector<std::pair<const Seq*, std::size_t>> shapes;  // with the number of its anchor
    std::vector<const std::string*> anchors;                 // the texts shapes begin with
    std::vector<const Node*> closings;
    std::uint64_t firstEight = 0;  // of start, to turn most places down with one compare
    std::size_t shortest = 0;      // the length of its code with every field at its start

    bool beginsAt(std::string_view text, std::size_t at) const {
        if (text.size() - at < start.size()) return false;
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + at, sizeof eight);
        return eight == firstEight && text.substr(at).starts_with(start);
    }

    // Begins like one of its ways in but for one byte.
    bool nearlyBeginsAt(std::string_view text, std::size_t at) const {
        if (text.size() - at < kBeginning) return false;
        return std::any_of(heads.begin(), heads.end(), [&](const std::string& head) {
            if (head.size() != kBeginning) return false;
            int differ = 0;
            for (std::size_t i = 0; i < kBeginning && differ < 2; ++i)
                differ += text[at + i] != head[i];
            return differ == 1;
        });
    }

    // How many bytes at at agree with the way in that agrees longest.
    std::size_t agreeing(std::string_view text, std::size_t at) const {
        const std::string_view here = text.substr(at);
        std::size_t most = 0;
        for (const std::string& head : heads) {
            const auto differ = std::mismatch(here.begin(), here.end(), head.begin(), head.end());
            most = std::max(most, static_cast<std::size_t>(differ.first - here.begin()));
        }
        return most;
    }
};

// The generators' ways in, and which of them may begin at a place by its first byte (and its
// ninth, for a beginning with one of the first eight bytes changed), so most places of a text
// are passed over with two look-ups.
struct Entries {
    std::vector<Entry> all;
    std::array<std::vector<const Entry*>, 256> byFirstByte;
    std::array<std::vector<const Entry*>, 256> byNinthByte;
};

const Entries& entries() {
    static const Entries table = [] {
        Entries e;
        for (const ReadableGenerator& g : reading::readableGenerators()) {
            Entry entry;
            entry.generator = &g;
            for (const Seq& shape : g.shapes) {
                const std::string* anchor = firstFixedText(shape);
                if (anchor == nullptr || anchor->empty()) continue;
                if (entry.shapes.empty()) entry.start = *anchor;
                const std::string head = anchor->substr(0, kBeginning);
                if (std::find(entry.heads.begin(), entry.heads.end(), head) == entry.heads.end())
                    entry.heads.push_back(head);
                std::size_t same = 0;
                while (same < entry.start.size() && same < anchor->size() &&
                       entry.start[same] == (*anchor)[same]) {
                    ++same;
                }
                entry.start.resize(same);
                auto seen = std::find_if(entry.anchors.begin(), entry.anchors.end(),
                                         [&](const std::string* a) { return *a == *anchor; });
                if (seen == entry.anchors.end())
                    seen = entry.anchors.insert(entry.anchors.end(), anchor);
                entry.shapes.emplace_back(&shape, seen - entry.anchors.begin());
                const Node* closing = nullptr;
                if (shape.back().kind == Node::Kind::Lit) {
                    closing = &shape.back();
                } else {
                    for (const Node& node : shape) {
                        if (node.kind == Node::Kind::Lit && &node.text == anchor) closing = &node;
                    }
                }
                const bool known = std::any_of(
                    entry.closings.begin(), entry.closings.end(),
                    [&](const Node* other) { return other->textId == closing->textId; });
                if (!known) entry.closings.push_back(closing);
            }
            if (const auto code = g.build(g.startValues)) entry.shortest = code->size();
            // A piece damaged early on still counts as ours when it begins like ours.
            entry.start.resize(std::min(entry.start.size(), kBeginning));
            if (entry.start.size() < sizeof entry.firstEight) continue;
            std::memcpy(&entry.firstEight, entry.start.data(), sizeof entry.firstEight);
            e.all.push_back(std::move(entry));
        }
        auto add = [](std::vector<const Entry*>& to, const Entry* entry) {
            if (std::find(to.begin(), to.end(), entry) == to.end()) to.push_back(entry);
        };
        for (const Entry& entry : e.all) {
            for (const std::string& head : entry.heads) {
                if (head.size() != kBeginning) continue;
                add(e.byFirstByte[static_cast<unsigned char>(head[0])], &entry);
                add(e.byNinthByte[static_cast<unsigned char>(head[8])], &entry);
            }
            add(e.byFirstByte[static_cast<unsigned char>(entry.start[0])], &entry);
        }
        return e;
    }();
    return table;
}

// The generator of that name; of one read for each kind of page, the one for that kind (the
// first where no kind is given).
const ReadableGenerator* findGenerator(std::string_view name,
                                       std::optional<PageKind> page = std::nullopt) {
    for (const ReadableGenerator& g : reading::readableGenerators()) {
        if (g.name == name && (!page || !g.page || g.page == page)) return &g;
    }
    return nullptr;
}

// The spans of text that are neither a piece nor a damaged piece.
std::vector<TextSpan> gapsBetween(const std::vector<TextSpan>& taken, std::size_t size) {
    std::vector<TextSpan> gaps;
    std::size_t at = 0;
    for (const TextSpan& span : taken) {
        if (span.start > at) gaps.push_back({at, span.start});
        at = std::max(at, span.end);
    }
    if (at < size) gaps.push_back({at, size});
    return gaps;
}

// The best piece that the generators read at pos. Where code begins there (or nearly) but
// none reads, damage says where the damaged piece lies: from pos to the first end of its code
// after the furthest any reading got, and whose code got furthest.
std::optional<Reading> readAt(Scene& scene, std::size_t pos, std::optional<DamagedPiece>& damage) {
    std::optional<Reading> best;
    struct Tried {
        const Entry* entry;
        std::optional<Matcher> matcher;  // none where it only nearly begins
        std::size_t reach;               // where reading it went wrong
        std::size_t likeness = 0;        // how far the text looks like it, a byte changed or not
        std::vector<const Seq*> retry;   // shapes a retry may still read
    };
    std::vector<Tried> tried;
    const std::string_view here = scene.text.substr(pos);
    // Where a way in goes wrong, and where it would go wrong a second time.
    auto compare = [&](Tried& t, const std::string& anchor) {
        const auto differ = std::mismatch(here.begin(), here.end(), anchor.begin(), anchor.end());
        const std::size_t first = static_cast<std::size_t>(differ.first - here.begin());
        std::size_t second = first;
        if (differ.first != here.end() && differ.second != anchor.end()) {
            second = first + 1 +
                     static_cast<std::size_t>(std::mismatch(differ.first + 1, here.end(),
                                                            differ.second + 1, anchor.end())
                                                  .first -
                                              (differ.first + 1));
        }
        t.reach = std::max(t.reach, pos + first);
        t.likeness = std::max(t.likeness, pos + second);
    };
    for (const Entry& entry : entries().all) {
        if (!entry.beginsAt(scene.text, pos)) {
            if (!entry.nearlyBeginsAt(scene.text, pos)) continue;
            Tried t{&entry, std::nullopt, pos, pos, {}};
            for (const std::string* anchor : entry.anchors) compare(t, *anchor);
            tried.push_back(std::move(t));
            continue;
        }
        Tried t{&entry, Matcher(*entry.generator, scene, pos), pos + entry.start.size(), pos, {}};
        // Shapes share few beginnings: each is looked at once.
        std::vector<char> fits(entry.anchors.size());
        for (std::size_t a = 0; a < entry.anchors.size(); ++a) {
            fits[a] = here.starts_with(*entry.anchors[a]);
            if (!fits[a]) compare(t, *entry.anchors[a]);
        }
        for (const auto& [shape, anchor] : entry.shapes) {
            if (!fits[anchor]) continue;
            if (auto reading = t.matcher->read(*shape, false, nullptr)) {
                if (!best || better(*reading, *best)) best = std::move(reading);
            } else if (t.matcher->passedOtherEnds()) {
                t.retry.push_back(shape);
            }
        }
        t.reach = std::max(t.reach, t.matcher->furthest());
        t.likeness = std::max(t.likeness, t.reach);
        tried.push_back(std::move(t));
    }
    if (best || tried.empty()) return best;
    // The piece may cover the text up to the next beginning, or as far as a reading got.
    std::size_t cover = scene.lastEnd(pos + 1);
    for (const Tried& t : tried) cover = std::max(cover, t.reach);
    int budget = static_cast<int>(
        std::min<std::size_t>(kRetryStepsBase + kRetryStepsPerByte * (cover - pos), INT_MAX));
    for (Tried& t : tried) {
        for (const Seq* shape : t.retry) {
            if (auto reading = t.matcher->read(*shape, true, &budget)) {
                if (!best || better(*reading, *best)) best = std::move(reading);
            }
        }
    }
    if (best) return best;
    std::size_t likest = 0;
    for (const Tried& t : tried) {
        if (damage && t.likeness <= likest) continue;
        likest = t.likeness;
        std::size_t end = std::string_view::npos;
        for (const Node* closing : t.entry->closings) {
            const std::size_t at = scene.index.next(*closing, t.reach, std::string_view::npos);
            if (at != std::string_view::npos) end = std::min(end, at + closing->text.size());
        }
        // With its end changed, the code would end about where the shortest of its kind does.
        if (end == std::string_view::npos)
            end = std::max(t.reach, std::min(scene.text.size(), pos + t.entry->shortest));
        damage = DamagedPiece{t.entry->generator->name, {pos, end}, t.reach};
    }
    return std::nullopt;
}

}  // namespace

const std::string* ReadPiece::field(std::string_view name) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name) return &value;
    }
    return nullptr;
}

CodeReading readCode(std::string_view text) {
    const Entries& table = entries();
    Scene scene{text, {}, FixedTextIndex(text)};
    // The places where code of ours begins, which no field holds, and those where it begins
    // with a byte changed: only these are read.
    std::vector<std::size_t> places;
    auto any = [&](const std::vector<const Entry*>& some, auto begins) {
        return std::any_of(some.begin(), some.end(), begins);
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto& first = table.byFirstByte[static_cast<unsigned char>(text[at])];
        const auto nearly = [&](const Entry* entry) { return entry->nearlyBeginsAt(text, at); };
        if (any(first, [&](const Entry* entry) { return entry->beginsAt(text, at); })) {
            scene.beginnings.push_back(at);
            places.push_back(at);
        } else if (text.size() - at >= kBeginning &&
                   (any(first, nearly) ||
                    any(table.byNinthByte[static_cast<unsigned char>(text[at + 8])], nearly))) {
            places.push_back(at);
        }
    }

    CodeReading reading;
    std::size_t pos = 0;
    for (const std::size_t at : places) {
        if (at < pos) continue;  // inside the piece read last
        std::optional<DamagedPiece> damage;
        std::optional<Reading> found = readAt(scene, at, damage);
        if (found) {
            // A damaged piece before this one ends where this one starts.
            if (!reading.damaged.empty()) {
                TextSpan& span = reading.damaged.back().span;
                span.end = std::min(span.end, at);
            }
            pos = found->piece.end;
            reading.pieces.push_back(std::move(found->piece));
        } else if (damage) {
            // What begins inside a damaged piece is part of it, unless it reads as a piece; so
            // is code of its kind that follows it with only spaces between (the falling text
            // code is many parts alike, each of which begins like the whole).
            DamagedPiece* last = reading.damaged.empty() ? nullptr : &reading.damaged.back();
            if (last != nullptr && at < last->span.end) continue;
            if (last != nullptr && last->generator == damage->generator &&
                text.substr(last->span.end, at - last->span.end).find_first_not_of(" \t\r\n") ==
                    std::string_view::npos) {
                last->span.end = damage->span.end;
            } else {
                reading.damaged.push_back(std::move(*damage));
            }
        }
    }

    std::vector<TextSpan> taken;
    for (const ReadPiece& p : reading.pieces) taken.push_back({p.start, p.end});
    std::erase_if(reading.damaged,
                  [](const DamagedPiece& d) { return d.span.end <= d.span.start; });
    for (const DamagedPiece& d : reading.damaged) taken.push_back(d.span);
    std::sort(taken.begin(), taken.end(),
              [](const TextSpan& a, const TextSpan& b) { return a.start < b.start; });
    reading.notOurs = gapsBetween(taken, text.size());
    return reading;
}

TextPlace TextPlaces::at(std::size_t byte) {
    if (byte < byte_) *this = TextPlaces(text_);
    for (; byte_ < byte && byte_ < text_.size(); ++byte_) {
        if (text_[byte_] == '\n') {
            ++place_.line;
            place_.column = 1;
        } else if ((static_cast<unsigned char>(text_[byte_]) & 0xC0) != 0x80) {
            ++place_.column;  // not a UTF-8 continuation byte
        }
    }
    return place_;
}

std::optional<std::string> rebuildPiece(const ReadPiece& piece) {
    const ReadableGenerator* g = findGenerator(piece.generator, piece.page);
    if (g == nullptr) return std::nullopt;
    Values all = g->startValues;
    for (const auto& [name, value] : piece.fields) {
        const auto at = std::find(g->fieldNames.begin(), g->fieldNames.end(), name);
        if (at == g->fieldNames.end()) return std::nullopt;
        all[static_cast<std::size_t>(at - g->fieldNames.begin())] = value;
    }
    return g->build(all);
}

std::string startValue(std::string_view generator, std::string_view field) {
    if (const ReadableGenerator* g = findGenerator(generator)) {
        const auto at = std::find(g->fieldNames.begin(), g->fieldNames.end(), field);
        if (at != g->fieldNames.end()) {
            return g->startValues[static_cast<std::size_t>(at - g->fieldNames.begin())];
        }
    }
    return {};
}

}  // namespace quillbrook
