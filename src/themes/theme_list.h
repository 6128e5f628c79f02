#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "style/page_style.h"

// Themes: settings files to start from. Ours are installed with the program and listed, with
// a line of description each, in an index beside them; the user's are the settings files in
// the user's themes folder, each named after its file.
namespace quillbrook {

// Where themes are kept under a data folder ("/usr/share", "~/.local/share").
inline constexpr const char* kOurThemesFolder = "quillbrook/themes";
inline constexpr const char* kUserThemesFolder = "Quillbrook/themes";
// Our themes' index: one line a theme, "FILE<TAB>NAME<TAB>DESCRIPTION", in the order offered.
inline constexpr const char* kThemeIndex = "themes.txt";
inline constexpr const char* kThemeExtension = ".mys";

struct ThemeFolders {
    std::vector<std::string> ours;  // the folders that may hold ours: the first with an index
    std::string user;               // the user's folder, which need not exist yet
};

struct Theme {
    std::string name;
    std::string path;
    std::string description;  // empty for the user's
    bool ours = true;
};

// The folders that may hold our themes, in the order tried: beside a program run from its
// build folder, under the prefix it is installed in, then under each data folder given.
std::vector<std::string> ourThemeFolders(const std::string& programFolder,
                                         const std::vector<std::string>& dataFolders);

// The folders as the environment gives them (XDG_DATA_HOME, XDG_DATA_DIRS, HOME) for a
// program without a toolkit that would find them.
ThemeFolders themeFoldersFromEnvironment();

// Ours in the index's order, then the user's by name. A line of the index that is not three
// fields, or names a file that is not there, is left out.
std::vector<Theme> listThemes(const ThemeFolders& folders);

// The theme of that name (letter case aside) or of that file name less ".mys"; ours before
// the user's.
const Theme* findTheme(const std::vector<Theme>& themes, std::string_view name);

// Why a name cannot name a theme of the user's, or nothing. It becomes a file name.
std::optional<std::string> badThemeName(const std::string& name);

// Saves settings as the user's theme of that name, making the folder when needed; returns the
// reason on failure. The name must have passed badThemeName.
std::optional<std::string> saveUserTheme(const ThemeFolders& folders, const std::string& name,
                                         const PageStyleSettings& settings);

// Removes one of the user's themes; returns the reason on failure.
std::optional<std::string> removeUserTheme(const Theme& theme);

}  // namespace quillbrook
