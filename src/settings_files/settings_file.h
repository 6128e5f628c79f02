#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "style/page_style.h"

namespace quillbrook {

// The ".mys" settings file: 25 lines ended by CR LF in Windows-1252, the 13 texts between
// double quotes, then the 12 check values as bare digits.

// A text the file cannot store, by its field name ("BGC", "Combo5", ...).
struct UnstorableText {
    std::string field;
    std::string reason;  // "it holds a double quote", ...

    // "BGC cannot be saved: it holds a double quote"
    std::string message() const;
};

// The first setting that would not read back as written, or nothing.
std::optional<UnstorableText> findUnstorableText(const PageStyleSettings& settings);

// The file's bytes. On failure (a text the file cannot store, a check outside 0 to 2)
// returns nothing and sets error to the reason, naming the field.
std::optional<std::string> settingsFileBytes(const PageStyleSettings& settings, std::string& error);

// Reads the file's bytes. All 25 items are read and checked before a result is given, so a
// bad file yields nothing but the reason. Items after the 25th are ignored.
std::optional<PageStyleSettings> parseSettingsFile(std::string_view bytes, std::string& error);

// Writes the file at exactly path, replacing it only once the new file is complete.
// Returns the reason on failure.
std::optional<std::string> saveSettingsFile(const std::string& path,
                                            const PageStyleSettings& settings);

std::optional<PageStyleSettings> loadSettingsFile(const std::string& path, std::string& error);

// One-line messages naming the file and the reason, as the windows and the command line
// report failures.
std::string cannotSaveMessage(std::string_view path, std::string_view reason);
std::string cannotLoadMessage(std::string_view path, std::string_view reason);

}  // namespace quillbrook
