/*
 * Reads code from a file or a stream, refusing any input larger than kLargestCodeInput bytes. The
 * bytes are kept as they are when they are UTF-8 and decoded from Windows-1252 otherwise.
 */
#include "import/code_input.h"

#include <istream>

#include "common/text_file.h"
#include "common/windows1252.h"

namespace quillbrook {

std::optional<std::string> codeInputTooLarge(std::size_t bytes) {
    if (bytes <= kLargestCodeInput) return std::nullopt;
    // Shifting by 20 gives whole MiB: 8 << 20 gives 8.
    return "Is larger than " + std::to_string(kLargestCodeInput >> 20) +
           " MiB, the most Quillbrook reads as code";
}

std::string codeText(std::string_view bytes) {
    return isUtf8(bytes) ? std::string(bytes) : decodeWindows1252(bytes);
}

std::optional<std::string> readCodeFile(const std::string& path, std::string& error) {
    const std::optional<std::string> bytes =
        readWholeFile(path, error, kLargestCodeInput, *codeInputTooLarge(kLargestCodeInput + 1));
    if (!bytes) return std::nullopt;
    return codeText(*bytes);
}

std::optional<std::string> readCodeStream(std::istream& in, std::string& error) {
    std::string bytes;
    char buffer[65536];
    // After a short last chunk, read() sets failbit, but gcount() still holds the bytes read, and
    // those are appended too.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // The size is checked after each chunk, so at most one 64 KiB chunk past the bound is
        // held.
        if (auto why = codeInputTooLarge(bytes.size())) {
            error = *why;
            return std::nullopt;
        }
    }
    // Only bad() marks a failed read; eof and fail are the normal end.
    if (in.bad()) {
        error = "Could not be read to its end";
        return std::nullopt;
    }
    return codeText(bytes);
}

}  // namespace quillbrook
