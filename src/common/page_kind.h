#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace quillbrook {

// The kind of profile page that code is written for.
enum class PageKind {
    Classic,  // the 2006 profile page
    Today,    // today's revival pages: standards mode, divs with their own class names
};

// Every kind, in the order of the enum; a new kind is added here too.
inline constexpr std::array<PageKind, 2> kPageKinds = {PageKind::Classic, PageKind::Today};

// One value for each kind of page, looked up by kind. Made from exactly one value per kind, in
// the order of the enum, so that a kind added later cannot be left out unnoticed.
template <class Value>
struct PerPageKind {
    std::array<Value, kPageKinds.size()> values{};

    constexpr PerPageKind() = default;
    template <class... Values>
    requires(sizeof...(Values) == kPageKinds.size()) constexpr PerPageKind(Values&&... byKind)
        : values{Value(std::forward<Values>(byKind))...} {}
    const Value& operator[](PageKind kind) const { return values[static_cast<std::size_t>(kind)]; }
};

// How the command line names each kind (--page, and import's readings), and the caption of
// its choice in the View menu.
inline const PerPageKind<const char*> kPageKindNames{"2006", "today"};
inline const PerPageKind<const char*> kPageKindCaptions{"2006 profile page",
                                                        "Today's profile page"};

}  // namespace quillbrook
