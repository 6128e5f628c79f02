#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbrook {

// One item of a sequential text file as both saved formats store them.
struct FileItem {
    std::string text;
    bool quoted = false;  // false for a bare item, and for an empty line
};

// Splits decoded file content into items. Line ends (CR LF, or a bare LF) and commas outside
// quotes separate items. A quoted item is the text between its quotes; anything after the
// closing quote up to the next separator is ignored. A bare item loses its surrounding spaces;
// an empty line is one bare empty item. Nothing follows the last line end.
std::vector<FileItem> splitFileItems(std::string_view content);

// Appends one line, ended by CR LF: the text between double quotes, nothing escaped.
void appendQuotedLine(std::string& out, std::string_view text);

// Why a text cannot be stored in a quoted line (it would not read back as written), or
// nothing when it can. Checks for double quotes, line breaks and characters outside
// Windows-1252.
std::optional<std::string> unstorableReason(std::string_view text);

// Reads a whole file as bytes. On failure returns nothing and sets error to a short reason
// ("No such file or directory", "Is a directory", ...).
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// Writes bytes to a temporary file beside path and renames it over path only once it is
// complete, so a failure never damages an earlier file. Returns the reason on failure.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace quillbrook
