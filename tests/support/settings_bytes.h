#pragma once

#include <string>

namespace quillbrook::testing {

inline std::string repeatLine(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// The settings file of the start-up defaults, byte for byte.
inline const std::string kDefaultSettingsBytes =
    repeatLine("\"\"\r\n", 5) + "\"Top Left\"\r\n\"no-repeat\"\r\n\"fixed\"\r\n" +
    repeatLine("\"Normal\"\r\n", 5) + repeatLine("0\r\n", 12);

}  // namespace quillbrook::testing
