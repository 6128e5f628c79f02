/*
 * Finds the theme files and keeps the user's. ourThemes reads the index of the first given folder
 * that has one, keeping lines that name an existing file; userThemes takes the files with the
 * theme extension in the user's folder, sorted by name; listThemes puts the first list before the
 * second, which is the order findTheme searches. The folder lists come from ourThemeFolders, fed
 * here from the environment or by the caller. Filesystem calls use std::error_code, so a missing
 * folder yields fewer themes or a message, not an exception.
 */
#include "themes/theme_list.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/text_file.h"
#include "settings_files/settings_file.h"

namespace quillbrook {
namespace {

namespace fs = std::filesystem;

// The limit passed to readWholeFile for an index: 1 << 20 is 1,048,576.
constexpr std::size_t kLargestIndex = std::size_t{1} << 20;
// Compared with std::string::size, so it counts bytes: a name of two-byte UTF-8 letters reaches it
// at 50 letters.
constexpr std::size_t kLongestName = 100;

std::string lowered(std::string_view text) {
    std::string low(text);
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values; case changes byte by byte.
    std::transform(low.begin(), low.end(), low.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

bool hasThemeExtension(const std::string& file) {
    const std::string_view extension = kThemeExtension;
    // The name must be longer than the extension, so a file called just ".mys" is passed over;
    // case is ignored, so "Dark.MYS" counts and becomes the theme "Dark".
    return file.size() > extension.size() &&
           lowered(std::string_view(file).substr(file.size() - extension.size())) == extension;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Every tab ends a field, empty ones included: "a\t\tb" gives "a", "", "b", and a line without
    // a tab gives one field. An index line therefore needs exactly two tabs.
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        fields.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

// Ours, from the first folder that has an index; a folder without one is passed over.
std::vector<Theme> ourThemes(const std::vector<std::string>& folders) {
    std::vector<Theme> themes;
    for (const std::string& folder : folders) {
        std::string error;
        const std::optional<std::string> index =
            readWholeFile(folder + "/" + kThemeIndex, error, kLargestIndex);
        // An index that cannot be read counts as absent; the reason in error is dropped.
        if (!index) continue;
        std::string_view rest = *index;
        while (!rest.empty()) {
            // A last line without a newline is still taken, and a final newline adds no empty
            // line, since the loop ends once rest is empty.
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            const std::vector<std::string> fields = fieldsOf(line);
            // A file name holding "/" is skipped, so each theme's path lies directly in the folder
            // that holds the index.
            if (fields.size() != 3 || fields[0].find('/') != std::string::npos) continue;
            const std::string path = folder + "/" + fields[0];
            if (fields[1].empty() || !isFile(path)) continue;
            themes.push_back({fields[1], path, fields[2], true});
        }
        // Only the first folder whose index reads is used, even if none of its lines yield a
        // theme.
        break;
    }
    return themes;
}

std::vector<Theme> userThemes(const std::string& folder) {
    std::vector<Theme> themes;
    std::error_code error;
    // The loop stops at the first error, so a user folder that does not exist yet gives an empty
    // list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (!hasThemeExtension(file) || !isFile(it->path().string())) continue;
        const std::string name =
            file.substr(0, file.size() - std::string_view(kThemeExtension).size());
        themes.push_back({name, it->path().string(), "", false});
    }
    // Sorted ignoring case, ties broken on the exact name: "Dark" comes before "dark", since 'D'
    // sorts before 'd'.
    std::sort(themes.begin(), themes.end(), [](const Theme& a, const Theme& b) {
        return std::pair(lowered(a.name), a.name) < std::pair(lowered(b.name), b.name);
    });
    return themes;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::vector<std::string> ourThemeFolders(const std::string& programFolder,
                                         const std::vector<std::string>& dataFolders) {
    std::vector<std::string> folders;
    auto add = [&](const fs::path& folder) {
        // lexically_normal folds ".." away so a folder is listed once: a program in "/usr/bin"
        // gives "/usr/bin/share/quillbrook/themes" and "/usr/share/quillbrook/themes", and the
        // data folder "/usr/share" then adds nothing new.
        const std::string path = folder.lexically_normal().string();
        if (std::find(folders.begin(), folders.end(), path) == folders.end()) {
            folders.push_back(path);
        }
    };
    if (!programFolder.empty()) {
        add(fs::path(programFolder) / "share" / kOurThemesFolder);
        add(fs::path(programFolder) / ".." / "share" / kOurThemesFolder);
    }
    for (const std::string& data : dataFolders) add(fs::path(data) / kOurThemesFolder);
    return folders;
}

ThemeFolders themeFoldersFromEnvironment() {
    std::string dataHome = environment("XDG_DATA_HOME");
    // The XDG defaults apply when a variable is unset or empty; the data home also becomes the
    // first data folder searched for ours.
    if (dataHome.empty()) dataHome = environment("HOME") + "/.local/share";
    std::vector<std::string> dataFolders = {dataHome};
    std::string dirs = environment("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    // Splits on ':' and drops empty pieces: "/a::/b:" gives "/a" and "/b". Running while start <=
    // size takes the piece after the last colon, with find's npos clamped to the string's end.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
        if (colon > start) dataFolders.push_back(dirs.substr(start, colon - start));
        start = colon + 1;
    }
    std::error_code error;
    // The link to the running executable on Linux; when it cannot be read, only the data folders
    // are tried.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return {ourThemeFolders(error ? std::string() : program.parent_path().string(), dataFolders),
            dataHome + "/" + kUserThemesFolder};
}

std::vector<Theme> listThemes(const ThemeFolders& folders) {
    std::vector<Theme> themes = ourThemes(folders.ours);
    std::vector<Theme> mine = userThemes(folders.user);
    themes.insert(themes.end(), mine.begin(), mine.end());
    return themes;
}

const Theme* findTheme(const std::vector<Theme>& themes, std::string_view name) {
    for (const Theme& theme : themes) {
        // The name is compared ignoring case, the file name exactly. The pointer returned refers
        // into themes and lasts only while that vector is unchanged.
        if (lowered(theme.name) == lowered(name) ||
            fs::path(theme.path).filename().string() == std::string(name) + kThemeExtension) {
            return &theme;
        }
    }
    return nullptr;
}

std::optional<std::string> badThemeName(const std::string& name) {
    if (name.empty()) return "a theme needs a name";
    if (name.front() == ' ' || name.back() == ' ')
        return "a theme's name cannot begin or end with a space";
    if (name.front() == '.') return "a theme's name cannot begin with a dot";
    if (name.find('/') != std::string::npos) return "a theme's name cannot hold a \"/\"";
    // Rejects every byte below 0x20 and DEL; bytes of 0x80 and up, as in UTF-8 letters, pass.
    if (std::any_of(name.begin(), name.end(),
                    [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        return "a theme's name cannot hold line breaks or tabs";
    }
    if (name.size() > kLongestName) {
        return "a theme's name cannot be longer than " + std::to_string(kLongestName) +
               " characters";
    }
    return std::nullopt;
}

std::optional<std::string> saveUserTheme(const ThemeFolders& folders, const std::string& name,
                                         const PageStyleSettings& settings) {
    std::error_code error;
    // create_directories succeeds when the folder already exists, so only a real failure sets
    // error.
    fs::create_directories(folders.user, error);
    if (error) return "cannot make the folder \"" + folders.user + "\": " + error.message();
    const std::string path = folders.user + "/" + name + kThemeExtension;
    if (auto why = saveSettingsFile(path, settings)) return cannotSaveMessage(path, *why);
    return std::nullopt;
}

std::optional<std::string> removeUserTheme(const Theme& theme) {
    std::error_code error;
    // remove returns false without an error when the file is missing, hence the second reason.
    if (!fs::remove(theme.path, error)) {
        return "Could not remove \"" + theme.path +
               "\": " + (error ? error.message() : std::string("it is no longer there"));
    }
    return std::nullopt;
}

}  // namespace quillbrook
