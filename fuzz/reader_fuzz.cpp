// Arbitrary text for the reader, as a paste or a saved page. What must always hold: it
// returns; every piece it reports builds again to exactly its bytes; pieces, damaged pieces
// and the user's text lie in order, one after another, and cover the text; and input decoded
// for reading is UTF-8.
#include <algorithm>

#include "common/windows1252.h"
#include "fuzz_input.h"
#include "import/code_input.h"
#include "import/code_reader.h"

using namespace quillbrook;
using namespace quillbrook::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    require(isUtf8(codeText(bytes)), "text read as code is UTF-8");

    const CodeReading reading = readCode(bytes);
    std::vector<TextSpan> spans;
    for (const ReadPiece& piece : reading.pieces) {
        require(piece.start < piece.end && piece.end <= size, "a piece lies inside the text");
        const std::string_view code = bytes.substr(piece.start, piece.end - piece.start);
        require(rebuildPiece(piece) == code, "a piece builds again to its bytes", code);
        spans.push_back({piece.start, piece.end});
    }
    for (const DamagedPiece& damaged : reading.damaged) {
        require(damaged.span.start < damaged.span.end, "a damaged piece is not empty");
        require(damaged.changedAt >= damaged.span.start && damaged.changedAt <= size,
                "a damaged piece changes inside the text, after its start");
        spans.push_back(damaged.span);
    }
    for (const TextSpan& span : reading.notOurs) {
        require(span.start < span.end, "the user's text between pieces is not empty");
        spans.push_back(span);
    }
    std::sort(spans.begin(), spans.end(),
              [](const TextSpan& a, const TextSpan& b) { return a.start < b.start; });
    std::size_t at = 0;
    for (const TextSpan& span : spans) {
        require(span.start == at, "the spans follow one another without gap or overlap");
        at = span.end;
    }
    require(at == size, "the spans cover the text");
    return 0;
}
