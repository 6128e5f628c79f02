#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillbrook {

// Field values by control name, in the order the generator lists its fields.
using FieldList = std::vector<std::pair<std::string, std::string>>;

// One piece of code that one of the generators wrote, with the fields that build it again.
// Fields the code does not show are left out: they keep their start values.
struct ReadPiece {
    std::string generator;  // the command-line name: "page-style", "friends", ...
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

struct CodeReading {
    std::vector<ReadPiece> pieces;       // in text order
    std::vector<TextSpan> unrecognised;  // begins like our code, but no reading builds it
    std::vector<TextSpan> notOurs;       // the rest: the user's own text
};

// Finds every piece of our code in text (typically a whole About Me section). A piece counts
// only when building it again from the fields read gives exactly its bytes.
CodeReading readCode(std::string_view text);

// The code the piece's generator builds from its fields (start values for the others), or
// nothing when the generator is unknown or refuses the fields.
std::optional<std::string> rebuildPiece(const ReadPiece& piece);

// The start value the generator gives a field; empty for names it does not know.
std::string startValue(std::string_view generator, std::string_view field);

}  // namespace quillbrook
