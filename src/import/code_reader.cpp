#include "import/code_reader.h"

#include <algorithm>
#include <array>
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

// Tries the shapes of one generator at one place of the text.
class Matcher {
  public:
    // beginnings: the places in text where code of any kind may begin, in order.
    Matcher(const ReadableGenerator& generator, const std::vector<std::size_t>& beginnings,
            std::string_view text, std::size_t start)
        : g_(generator),
          beginnings_(beginnings),
          text_(text),
          start_(start),
          values_(generator.fieldNames.size()) {}

    // Nearest: each field ends at the nearest place its next fixed text stands, and holds
    // no beginning of another piece, which is how nearly every piece reads; it keeps a shape
    // that does not fit from searching the rest of the text. Otherwise every place is tried.
    std::optional<Reading> read(const Seq& shape, bool nearest) {
        nearest_ = nearest;
        steps_ = 0;
        fixed_ = 0;
        std::fill(values_.begin(), values_.end(), std::nullopt);
        found_.reset();
        run(&shape, 0, nullptr, start_);
        return std::move(found_);
    }

    // How far into the text any way of reading got: where a damaged piece goes wrong.
    std::size_t furthest() const { return furthest_; }

  private:
    // Where to go on once a sequence of alternatives has been read through.
    struct Frame {
        const Seq* seq;
        std::size_t index;
        const Frame* up;
    };

    bool startsWith(std::size_t pos, std::string_view fixed) const {
        return text_.substr(pos).starts_with(fixed);
    }

    bool run(const Seq* seq, std::size_t i, const Frame* up, std::size_t pos) {
        if (++steps_ > kStepBudget) return false;
        furthest_ = std::max(furthest_, pos);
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
                if (!startsWith(pos, node.text)) return false;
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
                const std::string_view within =
                    nearest_ ? text_.substr(0, lastEnd(pos) + next.text.size()) : text_;
                for (std::size_t q = find(within, next, pos);
                     q != std::string_view::npos && steps_ <= kStepBudget;
                     q = find(within, next, q + 1)) {
                    if (value != nullptr) *value = text_.substr(pos, q - pos);
                    if (run(seq, i + 1, up, q)) return true;
                    if (nearest_) break;
                }
                if (value != nullptr) value->reset();
                return false;
            }
        }
        return false;
    }

    static std::size_t find(std::string_view in, const Node& fixed, std::size_t from) {
        if (!fixed.finder) return in.find(fixed.text, from);
        if (from > in.size()) return std::string_view::npos;
        const char* end = in.data() + in.size();
        const char* at = std::search(in.data() + from, end, *fixed.finder);
        return at == end ? std::string_view::npos : static_cast<std::size_t>(at - in.data());
    }

    // The furthest a field from pos may end without holding the beginning of another piece.
    std::size_t lastEnd(std::size_t pos) const {
        const auto next = std::lower_bound(beginnings_.begin(), beginnings_.end(), pos);
        return next == beginnings_.end() ? text_.size()
                                         : std::min(*next + kBeginning - 1, text_.size());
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
        if (!built || *built != text_.substr(start_, end - start_)) return false;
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
        ReadPiece piece{g_.name, {}, start_, end};
        for (std::size_t f = 0; f < all.size(); ++f) {
            if (shown[f]) piece.fields.emplace_back(g_.fieldNames[f], all[f]);
        }
        found_ = Reading{std::move(piece), fixed_};
        return true;
    }

    const ReadableGenerator& g_;
    const std::vector<std::size_t>& beginnings_;
    std::string_view text_;
    std::size_t start_;
    std::vector<std::optional<std::string_view>> values_;
    std::optional<Reading> found_;
    std::size_t fixed_ = 0;  // bytes read as fixed text on the way being tried
    int steps_ = 0;
    bool nearest_ = true;
    std::size_t furthest_ = 0;
};

// One generator's ways in: the text all its shapes begin with, each shape with the fixed text
// it begins with, and the fixed texts its shapes end with.
struct Entry {
    const ReadableGenerator* generator;
    std::string start;
    std::vector<std::pair<const Seq*, const std::string*>> shapes;
    std::vector<std::string> closings;
    std::uint64_t firstEight = 0;  // of start, to turn most places down with one compare

    bool beginsAt(std::string_view text, std::size_t at) const {
        if (text.size() - at < start.size()) return false;
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + at, sizeof eight);
        return eight == firstEight && text.substr(at).starts_with(start);
    }
};

// The generators by the first byte of the text they begin with, so most places of a text are
// passed over with one look-up.
const std::array<std::vector<Entry>, 256>& entriesByFirstByte() {
    static const auto table = [] {
        std::array<std::vector<Entry>, 256> byByte;
        for (const ReadableGenerator& g : reading::readableGenerators()) {
            Entry entry{&g, {}, {}, {}};
            for (const Seq& shape : g.shapes) {
                const std::string* anchor = firstFixedText(shape);
                if (anchor == nullptr || anchor->empty()) continue;
                if (entry.shapes.empty()) entry.start = *anchor;
                std::size_t same = 0;
                while (same < entry.start.size() && same < anchor->size() &&
                       entry.start[same] == (*anchor)[same]) {
                    ++same;
                }
                entry.start.resize(same);
                entry.shapes.emplace_back(&shape, anchor);
                const std::string& closing =
                    shape.back().kind == Node::Kind::Lit ? shape.back().text : *anchor;
                if (std::find(entry.closings.begin(), entry.closings.end(), closing) ==
                    entry.closings.end()) {
                    entry.closings.push_back(closing);
                }
            }
            // A piece damaged early on still counts as ours when it begins like ours.
            entry.start.resize(std::min(entry.start.size(), kBeginning));
            if (entry.start.size() < sizeof entry.firstEight) continue;
            std::memcpy(&entry.firstEight, entry.start.data(), sizeof entry.firstEight);
            byByte[static_cast<unsigned char>(entry.start.front())].push_back(std::move(entry));
        }
        return byByte;
    }();
    return table;
}

const ReadableGenerator* findGenerator(std::string_view name) {
    for (const ReadableGenerator& g : reading::readableGenerators()) {
        if (g.name == name) return &g;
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

// A place where code of ours begins but none of its shapes reads: how far the best reading
// got, and where the damaged piece ends.
struct Damage {
    std::size_t reach = 0;
    TextSpan span;
};

// The best piece that the generators read at pos. Where one begins there but none reads,
// damage says where the damaged piece lies: from pos to the first end of its code after the
// furthest any reading got.
std::optional<Reading> readAt(std::string_view text, const std::vector<std::size_t>& beginnings,
                              std::size_t pos, const std::vector<Entry>& entries, bool nearest,
                              std::optional<Damage>& damage) {
    std::optional<Reading> best;
    std::vector<std::pair<const Entry*, std::size_t>> tried;  // with how far each got
    const std::string_view here = text.substr(pos);
    for (const Entry& entry : entries) {
        if (!entry.beginsAt(text, pos)) continue;
        Matcher matcher(*entry.generator, beginnings, text, pos);
        std::size_t reach = pos + entry.start.size();
        for (const auto& [shape, anchor] : entry.shapes) {
            if (!here.starts_with(*anchor)) {
                const auto differ =
                    std::mismatch(here.begin(), here.end(), anchor->begin(), anchor->end());
                reach =
                    std::max(reach, pos + static_cast<std::size_t>(differ.first - here.begin()));
                continue;
            }
            if (auto reading = matcher.read(*shape, nearest)) {
                if (!best || better(*reading, *best)) best = std::move(reading);
            }
        }
        tried.emplace_back(&entry, std::max(reach, matcher.furthest()));
    }
    if (best || tried.empty()) return best;
    // Only now, as it may look far ahead: the end of the code that got furthest.
    for (const auto& [entry, reach] : tried) {
        if (damage && reach < damage->reach) continue;
        std::size_t end = std::string_view::npos;
        for (const std::string& closing : entry->closings) {
            const std::size_t at = text.find(closing, reach);
            if (at != std::string_view::npos) end = std::min(end, at + closing.size());
        }
        if (end == std::string_view::npos) end = reach;
        if (!damage || reach > damage->reach || end > damage->span.end) {
            damage = Damage{reach, {pos, end}};
        }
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
    const auto& table = entriesByFirstByte();
    // The places where code of ours may begin: only these are read.
    std::vector<std::size_t> beginnings;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto& entries = table[static_cast<unsigned char>(text[at])];
        if (std::any_of(entries.begin(), entries.end(),
                        [&](const Entry& entry) { return entry.beginsAt(text, at); })) {
            beginnings.push_back(at);
        }
    }

    CodeReading reading;
    std::vector<TextSpan> damaged;
    std::size_t pos = 0;
    for (const std::size_t at : beginnings) {
        if (at < pos) continue;  // inside the piece read last
        const std::vector<Entry>& entries = table[static_cast<unsigned char>(text[at])];
        std::optional<Damage> damage;
        std::optional<Reading> found = readAt(text, beginnings, at, entries, true, damage);
        if (!found && damage) found = readAt(text, beginnings, at, entries, false, damage);
        if (found) {
            // A damaged piece before this one ends where this one starts.
            for (TextSpan& span : damaged) span.end = std::min(span.end, at);
            pos = found->piece.end;
            reading.pieces.push_back(std::move(found->piece));
        } else if (damage) {
            const TextSpan& span = damage->span;
            if (!damaged.empty() && span.start < damaged.back().end) {
                damaged.back().end = std::max(damaged.back().end, span.end);
            } else {
                damaged.push_back(span);
            }
        }
    }

    std::vector<TextSpan> taken;
    for (const ReadPiece& p : reading.pieces) taken.push_back({p.start, p.end});
    for (const TextSpan& span : damaged) {
        if (span.end > span.start) reading.unrecognised.push_back(span);
    }
    taken.insert(taken.end(), reading.unrecognised.begin(), reading.unrecognised.end());
    std::sort(taken.begin(), taken.end(),
              [](const TextSpan& a, const TextSpan& b) { return a.start < b.start; });
    reading.notOurs = gapsBetween(taken, text.size());
    return reading;
}

std::optional<std::string> rebuildPiece(const ReadPiece& piece) {
    const ReadableGenerator* g = findGenerator(piece.generator);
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
