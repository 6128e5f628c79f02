#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/page_kind.h"

namespace quillbrook {

// Field values by control name, in the order the generator lists its fields.
using FieldList = std::vector<std::pair<std::string, std::string>>;

// One piece of code that one of the generators wrote, with the fields that build it again.
// Fields the code does not show are left out: they keep their start values.
struct ReadPiece {
    std::string generator;  // the command-line name: "page-style", "friends", ...
    // The kind of page the code is for; none where the code is the same on every page.
    std::optional<PageKind> page;
    FieldList fields;
    std::size_t start = 0;  // byte range in the text read
    std::size_t end = 0;

    // The value of a field read, or nothing when the code does not show it.
    const std::string* field(std::string_view name) const;
};

struct TextSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const TextSpan&) const = default;
};

// Text that begins like one generator's code but that no reading builds again.
struct DamagedPiece {
    std::string generator;      // the one whose code it resembles most
    TextSpan span;              // from where it begins to where that code would end
    std::size_t changedAt = 0;  // the first byte no way of reading it got past
    bool operator==(const DamagedPiece&) const = default;
};

struct CodeReading {
    std::vector<ReadPiece> pieces;      // in text order
    std::vector<DamagedPiece> damaged;  // in text order, one for each damaged piece
    std::vector<TextSpan> notOurs;      // the rest: the user's own text
};

// Finds every piece of our code in text (typically a whole About Me section). A piece counts
// only when building it again from the fields read gives exactly its bytes. Takes time in
// proportion to the text, whatever it holds.
CodeReading readCode(std::string_view text);

// A place in text as a person counts it: line and column from 1, the column in characters.
struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Counts lines and columns up to the bytes asked for; asked in order, it goes on from the
// last, so the places of all findings take one pass.
class TextPlaces {
  public:
    explicit TextPlaces(std::string_view text) : text_(text) {}
    TextPlace at(std::size_t byte);

  private:
    std::string_view text_;
    std::size_t byte_ = 0;
    TextPlace place_;
};

// The code the piece's generator builds from its fields (start values for the others), or
// nothing when the generator is unknown or refuses the fields.
std::optional<std::string> rebuildPiece(const ReadPiece& piece);

// The start value the generator gives a field; empty for names it does not know.
std::string startValue(std::string_view generator, std::string_view field);

}  // namespace quillbrook
