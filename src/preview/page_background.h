#pragma once

#include <string>

#include "common/page_kind.h"

namespace quillbrook {

// The background colour a page's style sheet gives its body, as written there (the value of
// the last body rule that sets one); empty when none does.
std::string bodyBackground(const std::string& pageHtml);

// What the page's text stands on where the main window leaves Background Color empty: the
// profile page's own background, as that kind of page's style sheet sets it.
const std::string& profilePageBackground(PageKind kind);

}  // namespace quillbrook
