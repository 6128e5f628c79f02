/*
 * Converts PageStyleSettings to and from the settings file's bytes, and reads or writes those
 * bytes on disk. Saving runs settingsFileBytes and then writeFileAtomically. Loading runs
 * readWholeFile and then parseSettingsFile, which decodes Windows-1252 and splits the text into
 * items. Both directions walk texts() and then checks(), so the file's item order is whatever
 * record order those accessors return. Every failure comes back as a reason string, which
 * cannotSaveMessage and cannotLoadMessage wrap with the path.
 */
#include "settings_files/settings_file.h"

#include <vector>

#include "common/text_file.h"
#include "common/whole_number.h"
#include "common/windows1252.h"

namespace quillbrook {
namespace {

// 13 texts plus 12 checks gives 25, the least number of items a file must hold.
constexpr std::size_t kItemCount = PageStyleSettings::kTextCount + PageStyleSettings::kCheckCount;

// 0 means cleared, 1 ticked and 2 greyed. Any other value, such as -1 or 3, is refused both when
// saving and when loading.
bool isCheckValue(long value) { return value >= 0 && value <= 2; }

}  // namespace

std::string UnstorableText::message() const { return field + " cannot be saved: " + reason; }

std::optional<UnstorableText> findUnstorableText(const PageStyleSettings& settings) {
    const auto texts = settings.texts();
    // Index i of texts() matches kTextNames[i], so the field reported is the first failing text in
    // record order.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (auto reason = unstorableReason(*texts[i])) {
            return UnstorableText{PageStyleSettings::kTextNames[i], *reason};
        }
    }
    return std::nullopt;
}

std::optional<std::string> settingsFileBytes(const PageStyleSettings& settings,
                                             std::string& error) {
    // The texts are checked before anything is appended, so a bad text stops the save without
    // building any output.
    if (auto bad = findUnstorableText(settings)) {
        error = bad->message();
        return std::nullopt;
    }
    std::string text;
    for (const std::string* value : settings.texts()) appendQuotedLine(text, *value);
    const auto checks = settings.checks();
    // The first out-of-range check ends the save. For example, Check3 holding 5 gives "Check3
    // cannot be saved: it is 5, not 0, 1 or 2".
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (!isCheckValue(*checks[i])) {
            error = std::string(PageStyleSettings::kCheckNames[i]) + " cannot be saved: it is " +
                    std::to_string(*checks[i]) + ", not 0, 1 or 2";
            return std::nullopt;
        }
        text += std::to_string(*checks[i]);
        text += "\r\n";
    }
    // Every text passed unstorableReason, so the code page holds all of it.
    return encodeWindows1252(text);
}

std::optional<PageStyleSettings> parseSettingsFile(std::string_view bytes, std::string& error) {
    const std::vector<FileItem> items = splitFileItems(decodeWindows1252(bytes));
    // With 20 items the error reads "it holds 20 of the 25 settings a settings file has". Extra
    // items pass this test, and only indexes 0 to 24 are read.
    if (items.size() < kItemCount) {
        error = "it holds " + std::to_string(items.size()) + " of the " +
                std::to_string(kItemCount) + " settings a settings file has";
        return std::nullopt;
    }
    PageStyleSettings settings;
    const auto texts = settings.texts();
    // Texts are copied as they are, with no check.
    for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = items[i].text;
    const auto checks = settings.checks();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // Check i is item 13 + i. The message counts items from 1, so a bad Check1 is reported as
        // item 14.
        const FileItem& item = items[texts.size() + i];
        const std::optional<long> value = parseWholeNumber(item.text);
        // Any bad check fails the whole file. settings is local, so no partly filled record
        // escapes.
        if (!value || !isCheckValue(*value)) {
            error = "item " + std::to_string(texts.size() + i + 1) + " (" +
                    PageStyleSettings::kCheckNames[i] + ") is \"" + item.text + "\", not 0, 1 or 2";
            return std::nullopt;
        }
        *checks[i] = static_cast<int>(*value);
    }
    return settings;
}

std::optional<std::string> saveSettingsFile(const std::string& path,
                                            const PageStyleSettings& settings) {
    std::string error;
    const std::optional<std::string> bytes = settingsFileBytes(settings, error);
    // The returned optional holds the error, and holds nothing on success. An encoding failure
    // returns here, before writeFileAtomically is called.
    if (!bytes) return error;
    return writeFileAtomically(path, *bytes);
}

std::optional<PageStyleSettings> loadSettingsFile(const std::string& path, std::string& error) {
    // The read is capped by a size that largestTextFile derives from the item count. When
    // readWholeFile fails, error already holds its reason.
    const std::optional<std::string> bytes =
        readWholeFile(path, error, largestTextFile(kItemCount));
    if (!bytes) return std::nullopt;
    return parseSettingsFile(*bytes, error);
}

std::string cannotSaveMessage(std::string_view path, std::string_view reason) {
    return "Could not save \"" + std::string(path) + "\": " + std::string(reason);
}

std::string cannotLoadMessage(std::string_view path, std::string_view reason) {
    return "Could not load \"" + std::string(path) + "\": " + std::string(reason);
}

}  // namespace quillbrook
