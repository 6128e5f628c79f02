#pragma once

#include <string>

namespace quillbrook {

// The web site whose catalogue the cursor numbers refer to: scheme and host, no trailing slash.
inline constexpr const char* CursorCatalogueBase = "http://www.cursorcatalogue.net";

// The instruction shown above the cursor number box, with the catalogue's index page in it.
std::string cursorInstruction();

// The style code that sets the page's and the links' pointer to cursor `number`; the number is
// written as typed, whatever it holds.
std::string generateCursorCode(const std::string& number);

}  // namespace quillbrook
