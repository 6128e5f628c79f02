#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Helpers shared by the fuzz targets.
namespace quillbrook::fuzz {

// The input as a list of texts separated by NUL bytes (no field of any window can hold one).
inline std::vector<std::string> splitAtNul(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (true) {
        const std::size_t nul = rest.find('\0');
        parts.emplace_back(rest.substr(0, nul));
        if (nul == std::string_view::npos) break;
        rest.remove_prefix(nul + 1);
    }
    return parts;
}

// Stops the run with a message and a crash, so libFuzzer keeps the input that broke a rule.
[[noreturn]] inline void broken(const std::string& rule, std::string_view detail = {}) {
    std::fprintf(stderr, "rule broken: %s\n%.*s\n", rule.c_str(), static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void require(bool holds, const std::string& rule, std::string_view detail = {}) {
    if (!holds) broken(rule, detail);
}

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace quillbrook::fuzz
