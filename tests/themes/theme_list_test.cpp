/*
 * Tests theme listing. It checks that the shipped themes are exact, readable settings files and
 * that every one is in the index. It also covers how shipped and user themes are gathered, ordered
 * and found by name, how user themes are saved and removed, which names are refused, and which
 * folders are searched given the program's location and the environment. Most tests build their
 * folders in temporary directories, so each one starts empty.
 */
#include "themes/theme_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "common/page_kind.h"
#include "preview/page_background.h"
#include "sample_settings.h"
#include "scoped_environment.h"
#include "settings_files/settings_file.h"
#include "style/page_style_contrast.h"
#include "temp_dir.h"

namespace quillbrook {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;
namespace fs = std::filesystem;

// The source folder of the shipped themes; listing it as the only shipped folder, with a user
// folder that does not exist, gives just those themes.
const std::string kShipped = QUILLBROOK_THEMES_SOURCE;

std::vector<std::string> namesOf(const std::vector<Theme>& themes) {
    std::vector<std::string> names;
    for (const Theme& t : themes) names.push_back(t.name + (t.ours ? "" : " (user)"));
    return names;
}

// Every shipped theme reads well on every kind of profile page: the readability check finds
// no pair of its colours hard to read.
TEST(ShippedThemes, PassTheReadabilityCheckOnEveryKindOfPage) {
    for (const Theme& theme : listThemes({{kShipped}, "/nonexistent"})) {
        std::string error;
        const std::optional<PageStyleSettings> s = loadSettingsFile(theme.path, error);
        ASSERT_TRUE(s) << theme.name << ": " << error;
        for (const PageKind kind : kPageKinds) {
            for (const ColourOnColour& poor : pageStyleContrast(*s, profilePageBackground(kind))) {
                // ADD_FAILURE lets the loops go on, so every poor pair of every theme on every
                // page kind is reported in one run.
                ADD_FAILURE() << theme.name << " on page kind " << static_cast<int>(kind) << ": "
                              << readabilityNote(poor);
            }
        }
    }
}

std::string defaultBytes() { return testing::kDefaultSettingsBytes; }

// The themes we ship: every one in the index, every file in the folder listed, each an exact
// settings file (as the program saves it) with colours set for text, links and hover.
TEST(ShippedThemes, AreExactSettingsFilesListedWithDescriptions) {
    const std::vector<Theme> themes = listThemes({{kShipped}, "/nonexistent"});
    ASSERT_GE(themes.size(), 10u);
    std::set<std::string> listed, names;
    for (const Theme& theme : themes) {
        SCOPED_TRACE(theme.name);
        EXPECT_TRUE(theme.ours);
        EXPECT_FALSE(theme.description.empty());
        EXPECT_TRUE(names.insert(theme.name).second) << "named twice";
        listed.insert(fs::path(theme.path).filename().string());
        std::string error;
        const std::optional<PageStyleSettings> s = loadSettingsFile(theme.path, error);
        ASSERT_TRUE(s) << error;
        // Each of these colours must be seven characters starting with '#', such as "#1A2B3C".
        for (const std::string* colour : {&s->BGC, &s->Text2, &s->Text3, &s->Text4}) {
            EXPECT_EQ(colour->size(), 7u) << *colour;
            EXPECT_EQ(colour->front(), '#');
        }
        // Saving the loaded settings again and comparing bytes shows that the file is exactly what
        // the program would write, with line endings and quoting included.
        const std::optional<std::string> bytes = settingsFileBytes(*s, error);
        ASSERT_TRUE(bytes) << error;
        EXPECT_EQ(*bytes, readFile(theme.path)) << "not as the program saves it";
        // Checks set from a file only (greyed) would leave the code without those rules.
        for (const int* check : s->checks()) EXPECT_NE(*check, 2);
    }
    std::set<std::string> files;
    // Comparing sets catches a .mys file in the folder that the index leaves out.
    for (const auto& entry : fs::directory_iterator(kShipped)) {
        if (entry.path().extension() == ".mys") files.insert(entry.path().filename().string());
    }
    EXPECT_EQ(files, listed);
}

class ThemeFoldersTest : public ::testing::Test {
  protected:
    // Two shipped folders hold the same default file. The first has no index until a test writes
    // one. The second has an index listing c.mys, which the tests expect never to appear because
    // the first folder with an index is chosen.
    void SetUp() override {
        fs::create_directories(first / "themes");
        fs::create_directories(second / "themes");
        writeFile(first / "themes/b.mys", defaultBytes());
        writeFile(first / "themes/a.mys", defaultBytes());
        writeFile(second / "themes/c.mys", defaultBytes());
        writeFile(second / "themes/themes.txt", "c.mys\tSecond\tnever listed\n");
    }
    ThemeFolders folders() const {
        // Ours are searched in this order; putting a missing folder first shows that an absent
        // folder is passed over.
        return {{first / "missing", first / "themes", second / "themes"}, user / "themes"};
    }
    ThemeFolders usersOnly() const { return {{}, user / "themes"}; }
    TempDir first, second, user;
};

TEST_F(ThemeFoldersTest, OursComeFromTheFirstFolderWithAnIndexInItsOrderThenTheUsersByName) {
    // Only the first and last lines are well formed. Lines without tabs, with too many fields,
    // naming a missing file or pointing outside the folder are expected to be skipped. A CRLF
    // ending and a last line without a newline are expected to be accepted.
    writeFile(first / "themes/themes.txt",
              "b.mys\tBee\tthe b theme\r\n"
              "broken line without tabs\n"
              "gone.mys\tGone\tits file is not there\n"
              "../second/c.mys\tEscapes\tnot in the folder\n"
              "a.mys\tAy\twith\ttoo many fields\n"
              "a.mys\tAy\tthe a theme");
    // A folder named like a theme and a .txt file must not be listed, while an upper-case .MYS
    // extension is.
    fs::create_directories(user / "themes/folder.mys");
    writeFile(user / "themes/zed.mys", defaultBytes());
    writeFile(user / "themes/Apple.MYS", defaultBytes());
    writeFile(user / "themes/banana.mys", defaultBytes());
    writeFile(user / "themes/notes.txt", "not a theme");

    const std::vector<Theme> themes = listThemes(folders());
    // Ours keep the index order, b before a; the user's follow, sorted without regard to case,
    // each named after its file without the extension, and with no description of its own.
    EXPECT_EQ(namesOf(themes), (std::vector<std::string>{"Bee", "Ay", "Apple (user)",
                                                         "banana (user)", "zed (user)"}));
    ASSERT_EQ(themes.size(), 5u);
    EXPECT_EQ(themes[0].path, first / "themes/b.mys");
    EXPECT_EQ(themes[0].description, "the b theme");
    EXPECT_EQ(themes[1].description, "the a theme");
    EXPECT_EQ(themes[2].path, user / "themes/Apple.MYS");
    EXPECT_EQ(themes[2].description, "");
}

TEST_F(ThemeFoldersTest, ANameFindsItsThemeInAnyCaseOrByItsFileOursFirst) {
    // The shipped b.mys gets the name Dark Night, which the user's file "dark night.mys" also has
    // apart from case.
    writeFile(first / "themes/themes.txt", "b.mys\tDark Night\tdark\n");
    fs::create_directories(user / "themes");
    writeFile(user / "themes/dark night.mys", defaultBytes());
    writeFile(user / "themes/Mine.mys", defaultBytes());
    const std::vector<Theme> themes = listThemes(folders());
    struct Case {
        const char* name;
        const char* found;  // its path under first or user, or null
    };
    // Names match in any case, and also by file name without its extension, with the shipped theme
    // winning over the user's. A partial name, a name with its extension and an empty name find
    // nothing.
    for (const Case& c : {Case{"Dark Night", "b.mys"}, Case{"dark night", "b.mys"},
                          Case{"b", "b.mys"}, Case{"mine", "Mine.mys"}, Case{"Mine", "Mine.mys"},
                          Case{"Dark", nullptr}, Case{"b.mys", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.name);
        const Theme* theme = findTheme(themes, c.name);
        if (c.found == nullptr) {
            EXPECT_EQ(theme, nullptr);
        } else {
            ASSERT_NE(theme, nullptr);
            EXPECT_EQ(fs::path(theme->path).filename(), c.found);
        }
    }
}

TEST_F(ThemeFoldersTest, SavingMakesTheFolderAndAnOrdinarySettingsFileRemovingTakesItAway) {
    const PageStyleSettings mine = testing::awkwardSettings();
    // The user folder does not exist yet, so saving must create it; success is reported as no
    // message.
    ASSERT_EQ(saveUserTheme(usersOnly(), "My Look", mine), std::nullopt);
    std::string error;
    EXPECT_EQ(*settingsFileBytes(mine, error), readFile(user / "themes/My Look.mys"));

    std::vector<Theme> themes = listThemes(usersOnly());
    ASSERT_EQ(namesOf(themes), std::vector<std::string>{"My Look (user)"});
    // themes still holds the entry after its file is removed, so the second removal below names a
    // file that is gone.
    EXPECT_EQ(removeUserTheme(themes[0]), std::nullopt);
    EXPECT_FALSE(fs::exists(user / "themes/My Look.mys"));
    EXPECT_TRUE(listThemes(usersOnly()).empty());
    const std::optional<std::string> again = removeUserTheme(themes[0]);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again,
              "Could not remove \"" + user / "themes/My Look.mys" + "\": it is no longer there");
}

TEST_F(ThemeFoldersTest, SavingFailsWithTheReasonWhenTheFolderCannotBeMade) {
    // A plain file where the folder belongs makes creating the folder fail.
    writeFile(user / "themes", "a file where the folder should be");
    const std::optional<std::string> why = saveUserTheme(usersOnly(), "x", PageStyleSettings{});
    ASSERT_TRUE(why);
    // rfind from position 0 tests only the start, since the system's reason that follows it
    // varies.
    EXPECT_EQ(why->rfind("cannot make the folder \"" + user / "themes" + "\": ", 0), 0u) << *why;

    fs::remove(user / "themes");
    const PageStyleSettings unstorable = [] {
        PageStyleSettings s;
        s.BGC = "\"";
        return s;
    }();
    EXPECT_EQ(saveUserTheme(usersOnly(), "x", unstorable),
              "Could not save \"" + user / "themes/x.mys" +
                  "\": BGC cannot be saved: it holds a double quote");
}

TEST(ThemeNames, ThoseThatMakeNoPlainFileNameAreRefused) {
    struct Case {
        std::string name;
        std::optional<std::string> reason;
    };
    // A 100-character name is accepted and a 101-character one refused; a name made only of dots
    // is caught by the leading-dot rule.
    const Case cases[] = {
        {"My Look", std::nullopt},
        {"Caf\xC3\xA9 2006", std::nullopt},
        {std::string(100, 'x'), std::nullopt},
        {"", "a theme needs a name"},
        {" padded", "a theme's name cannot begin or end with a space"},
        {"padded ", "a theme's name cannot begin or end with a space"},
        {".hidden", "a theme's name cannot begin with a dot"},
        {"..", "a theme's name cannot begin with a dot"},
        {"a/b", "a theme's name cannot hold a \"/\""},
        {"two\nlines", "a theme's name cannot hold line breaks or tabs"},
        {"tab\there", "a theme's name cannot hold line breaks or tabs"},
        {std::string(101, 'x'), "a theme's name cannot be longer than 100 characters"},
    };
    for (const Case& c : cases) EXPECT_EQ(badThemeName(c.name), c.reason) << c.name;
}

TEST(ThemeFolderLookup, BuildTreeThenInstallPrefixThenEachDataFolder) {
    // For a program in /opt/qb/bin, the expected folders are: the share folder beside the binary,
    // then the share folder one level up, then each data folder. The trailing slash of /usr/share/
    // is expected to make no difference.
    EXPECT_EQ(ourThemeFolders("/opt/qb/bin", {"/home/u/.local/share", "/usr/share/"}),
              (std::vector<std::string>{
                  "/opt/qb/bin/share/quillbrook/themes", "/opt/qb/share/quillbrook/themes",
                  "/home/u/.local/share/quillbrook/themes", "/usr/share/quillbrook/themes"}));
    // Installed in /usr, the prefix's folder is the data folder's: tried once.
    EXPECT_EQ(ourThemeFolders("/usr/bin", {"/usr/share"}),
              (std::vector<std::string>{"/usr/bin/share/quillbrook/themes",
                                        "/usr/share/quillbrook/themes"}));
    EXPECT_EQ(ourThemeFolders("", {"/usr/share"}),
              std::vector<std::string>{"/usr/share/quillbrook/themes"});
}

// The environment, as the desktop's data folder rules read it.
class EnvironmentTest : public ::testing::Test {
  protected:
    void set(const std::string& name, const char* value) { environment.set(name, value); }
    testing::ScopedEnvironment environment;
};

TEST_F(EnvironmentTest, DataFoldersComeFromXdgVariablesOrTheirDefaults) {
    // The running test binary's own folder, which the function is expected to use as the program
    // folder.
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path().string();
    set("HOME", "/home/u");
    set("XDG_DATA_HOME", "/data/home");
    set("XDG_DATA_DIRS", "/one::/two");
    // The empty entry between the two colons of XDG_DATA_DIRS is expected to be skipped.
    ThemeFolders folders = themeFoldersFromEnvironment();
    // The user's folder is named Quillbrook, unlike the lower-case quillbrook used for ours; the
    // data home also comes first among ours.
    EXPECT_EQ(folders.user, "/data/home/Quillbrook/themes");
    EXPECT_EQ(folders.ours, ourThemeFolders(program, {"/data/home", "/one", "/two"}));

    set("XDG_DATA_HOME", "");
    set("XDG_DATA_DIRS", nullptr);
    // An empty XDG_DATA_HOME counts as unset and falls back to HOME's .local/share; an unset
    // XDG_DATA_DIRS falls back to /usr/local/share, then /usr/share.
    folders = themeFoldersFromEnvironment();
    EXPECT_EQ(folders.user, "/home/u/.local/share/Quillbrook/themes");
    EXPECT_EQ(folders.ours,
              ourThemeFolders(program, {"/home/u/.local/share", "/usr/local/share", "/usr/share"}));
}

}  // namespace
}  // namespace quillbrook
