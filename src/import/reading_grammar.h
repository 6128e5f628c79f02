#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/page_kind.h"

// How the reader sees each generator's code: a sequence of fixed texts and fields, with
// alternatives where the builder tests its inputs.
namespace quillbrook::reading {

struct Node;
using Seq = std::vector<Node>;

struct Node {
    enum class Kind {
        Lit,    // fixed text
        Field,  // a field's text, up to the fixed text that follows
        Gap,    // text derived from a field read earlier, up to the fixed text that follows
        Set,    // the field has this value on this path (a check, a choice, an empty text)
        Alt,    // one of several ways on
    };
    Kind kind = Kind::Lit;
    std::string text;  // Lit: the text; Set: the value
    int field = -1;    // Field, Set
    std::vector<Seq> ways;
    // Lit: finds the text where a field before it ends; set once the shapes are final.
    std::shared_ptr<
        const std::boyer_moore_horspool_searcher<const char*, std::hash<char>, std::equal_to<char>>>
        finder;
    // Lit: one number for one text across all generators (below fixedTextCount()), so that a
    // reading keeps one index of where each text stands.
    int textId = -1;
};

using Values = std::vector<std::string>;  // by field index

struct ReadableGenerator {
    std::string name;
    std::optional<PageKind> page;  // the page its code is for; none where it is the same on all
    std::vector<std::string> fieldNames;
    Values startValues;
    // Each way the code can begin: a sequence whose first fixed text is where a piece starts.
    std::vector<Seq> shapes;
    // Builds the code from all fields, or nothing where the window would build nothing.
    std::function<std::optional<std::string>(const Values&)> build;
    // A reading the window would rather show (big letters for wrapped falling text); it is
    // kept only if it builds the same code.
    // Gives the fields to change, by index.
    std::function<std::optional<std::vector<std::pair<int, std::string>>>(const Values&)> preferred;
};

const std::vector<ReadableGenerator>& readableGenerators();

// How many different fixed texts the generators' shapes hold.
std::size_t fixedTextCount();

}  // namespace quillbrook::reading
