#pragma once

#include <string>
#include <vector>

#include "common/contrast.h"

namespace quillbrook::testing {

// Pairs below their measure, one a line: "what: foreground on background: ratio (measure)".
inline std::string poorPairsText(const std::vector<ColourOnColour>& pairs) {
    std::string text;
    for (const ColourOnColour& p : pairs) {
        text += p.what + ": " + p.foreground + " on " + p.background + ": " + ratioText(p.ratio) +
                " (" + ratioText(p.measure) + ")\n";
    }
    return text;
}

}  // namespace quillbrook::testing
