#pragma once

#include <cstddef>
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

// The longest text, in characters, that a field takes and a saved file stores whole.
inline constexpr std::size_t kLongestFieldText = std::size_t{1} << 20;

// The largest file of `lines` quoted lines that each hold the longest text: no file of that
// many lines that this program writes is larger.
constexpr std::size_t largestTextFile(std::size_t lines) {
    return lines * (kLongestFieldText + 4);  // two quotes and CR LF around each text
}

// Splits decoded file content into items. Line ends (CR LF, or a bare LF) and commas outside
// quotes separate items. A quoted item is the text between its quotes; anything after the
// closing quote up to the next separator is ignored. A bare item loses its surrounding spaces;
// an empty line is one bare empty item. Nothing follows the last line end.
std::vector<FileItem> splitFileItems(std::string_view content);

// Appends one line, ended by CR LF: the text between double quotes, nothing escaped.
void appendQuotedLine(std::string& out, std::string_view text);

// Why a text cannot be stored in a quoted line (it would not read back as written, or is
// longer than kLongestFieldText), or nothing when it can. Checks for double quotes, line
// breaks and characters outside Windows-1252.
std::optional<std::string> unstorableReason(std::string_view text);

// Reads a whole regular file as bytes. Folders, pipes, devices and files longer than maxBytes
// are refused before anything is read, and a pipe never blocks. On failure returns nothing
// and sets error to a short reason ("No such file or directory", "Is a directory", ...);
// tooLarge, where given, is the reason for a file longer than maxBytes.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error,
                                         std::size_t maxBytes, std::string_view tooLarge = {});

// Writes bytes to a temporary file and renames it over the file only once it is complete, so
// a failure never damages an earlier file. An existing file keeps its permission bits; a
// symbolic link stays a link and its target is written, from a temporary file in the
// target's folder. Pipes, devices and links to nothing are refused. Returns the reason on
// failure, naming the link's target where it is not path itself.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace quillbrook
