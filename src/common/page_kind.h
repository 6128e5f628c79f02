#pragma once

#include <array>
#include <cstddef>

namespace quillbrook {

// The kind of profile page that code is written for.
enum class PageKind {
    Classic,  // the 2006 profile page
    Today,    // today's revival pages: standards mode, divs with their own class names
};

// Every kind, in the order of the enum; a new kind is added here too.
inline constexpr std::array<PageKind, 2> kPageKinds = {PageKind::Classic, PageKind::Today};

// One value for each kind of page, looked up by kind.
template <class Value>
struct PerPageKind {
    std::array<Value, kPageKinds.size()> values;
    const Value& operator[](PageKind kind) const { return values[static_cast<std::size_t>(kind)]; }
};

}  // namespace quillbrook
