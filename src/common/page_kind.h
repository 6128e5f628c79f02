#pragma once

#include <array>
#include <cstddef>

namespace quillbrook {

// The kind of profile page that code is written for.
enum class PageKind {
    Classic,  // the 2006 profile page
};

// Every kind, in the order of the enum; a new kind is added here too.
inline constexpr std::array<PageKind, 1> kPageKinds = {PageKind::Classic};

// One value for each kind of page, looked up by kind.
template <class Value>
struct PerPageKind {
    std::array<Value, kPageKinds.size()> values;
    const Value& operator[](PageKind kind) const { return values[static_cast<std::size_t>(kind)]; }
};

}  // namespace quillbrook
