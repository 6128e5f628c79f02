#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The rules for every text read as code: a file named on the command line, standard input,
// a paste into Open Code and a file opened or dropped there.
namespace quillbrook {

// The most read as code: far more than any profile holds, little enough to read at once.
inline constexpr std::size_t kLargestCodeInput = std::size_t{8} << 20;

// Why input of that many bytes is not read, naming the bound; or nothing when it is read.
std::optional<std::string> codeInputTooLarge(std::size_t bytes);

// Bytes as text: UTF-8 where they are UTF-8, Windows-1252 (as a page saved by an older
// browser) where they are not, so what is read is always UTF-8.
std::string codeText(std::string_view bytes);

// A regular file within the bound, as text; or nothing, with the reason in error (folders,
// pipes and devices are refused before anything is read).
std::optional<std::string> readCodeFile(const std::string& path, std::string& error);

// A stream up to the bound, as text; or nothing, with the reason in error.
std::optional<std::string> readCodeStream(std::istream& in, std::string& error);

}  // namespace quillbrook
