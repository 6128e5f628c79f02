/*
 * Runs the built command-line program with its data folders pointed at temporary folders and
 * checks three things about themes. The themes command lists the shipped themes from the index
 * beside the program, then the user's .mys files. A theme= argument builds exactly what settings=
 * with that theme's file builds. Unknown names, clashing arguments and short theme files fail with
 * the expected exit status and message. Each test starts from fresh folders, so only the shipped
 * themes and the files the test itself writes can be found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli_runner.h"
#include "scoped_environment.h"
#include "settings_bytes.h"

namespace {

using quillbrook::testing::readFile;
using quillbrook::testing::runCli;
using quillbrook::testing::TempDir;
using quillbrook::testing::writeFile;
namespace fs = std::filesystem;

// A file holding BGC 000000, Text2 FFFFFF, Text3 FF0066 and the start values otherwise.
const std::string kMine =
    "\"000000\"\r\n\"\"\r\n\"FFFFFF\"\r\n\"FF0066\"\r\n\"\"\r\n"
    "\"Top Left\"\r\n\"no-repeat\"\r\n\"fixed\"\r\n" +
    quillbrook::testing::repeatLine("\"Normal\"\r\n", 5) +
    quillbrook::testing::repeatLine("0\r\n", 12);

// Runs with the user's data folder and the system's data folders in temporary folders, so the
// themes are ours beside the built program and the user's in userData.
class ThemesCli : public ::testing::Test {
  protected:
    // The variables must be set before any runCli call so the child process sees the temporary
    // folders; the user themes folder is made here so each test can write into it at once.
    void SetUp() override {
        environment.set("XDG_DATA_HOME", userData.path().c_str());
        environment.set("XDG_DATA_DIRS", systemData.path().c_str());
        fs::create_directories(userThemes());
    }
    std::string userThemes() const { return userData / "Quillbrook/themes"; }
    // Our themes beside the built program, as its index lists them: name, a tab, the file.
    static std::string ourListing() {
        // Shipped themes are looked up relative to the program under test, because XDG_DATA_DIRS
        // points at an empty temporary folder.
        const std::string folder = fs::path(quillbrook::testing::cliPath()).parent_path().string() +
                                   "/share/quillbrook/themes";
        std::istringstream index(readFile(folder + "/themes.txt"));
        std::string listing, line;
        while (std::getline(index, line)) {
            // Each index line holds the file, a tab, then the name and possibly more tab-separated
            // fields; the substr keeps only the name, and with no second tab find gives npos,
            // which substr clamps so the name runs to the line's end. A line such as
            // dark-night.mys, tab, Dark Night becomes Dark Night, tab, folder/dark-night.mys.
            const std::size_t tab = line.find('\t');
            listing += line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1) + "\t" + folder +
                       "/" + line.substr(0, tab) + "\n";
        }
        return listing;
    }
    static std::string ourFile(const std::string& name) {
        return fs::path(quillbrook::testing::cliPath()).parent_path().string() +
               "/share/quillbrook/themes/" + name;
    }

    TempDir userData, systemData, tmp;
    quillbrook::testing::ScopedEnvironment environment;
};

TEST_F(ThemesCli, ListsOursThenTheUsersOneALine) {
    const auto ours = runCli({"themes"});
    EXPECT_EQ(ours.status, 0);
    EXPECT_EQ(ours.err, "");
    EXPECT_EQ(ours.out, ourListing());
    EXPECT_GE(std::count(ours.out.begin(), ours.out.end(), '\n'), 10);
    EXPECT_EQ(ours.out.substr(0, ours.out.find('\n')), "Dark Night\t" + ourFile("dark-night.mys"));

    // zig is written before My Look, yet the expected listing puts My Look first, so user themes
    // come in name order and not in the order they were made; notes.txt must be left out because
    // it is not a .mys file.
    writeFile(userThemes() + "/zig.mys", kMine);
    writeFile(userThemes() + "/My Look.mys", kMine);
    writeFile(userThemes() + "/notes.txt", "not a theme");
    const auto both = runCli({"themes"});
    EXPECT_EQ(both.status, 0);
    EXPECT_EQ(both.out, ourListing() + "My Look\t" + userThemes() + "/My Look.mys\n" + "zig\t" +
                            userThemes() + "/zig.mys\n");

    // Any argument after themes is a usage error: exit status 2, nothing on standard output, and
    // the message on standard error.
    const auto extra = runCli({"themes", "mine"});
    EXPECT_EQ(extra.status, 2);
    EXPECT_EQ(extra.out, "");
    EXPECT_EQ(extra.err, "quillbrook-code: themes takes no arguments\n");
}

// Names given in a different case from the file, such as "my look" for My Look.mys, must still be
// found, and extra field settings after the theme must apply just as they do after settings=.
TEST_F(ThemesCli, ThemeBuildsAsSettingsDoesFromItsFile) {
    writeFile(userThemes() + "/My Look.mys", kMine);
    struct Case {
        std::string theme;
        std::string file;
    };
    for (const Case& c : {Case{"Dark Night", ourFile("dark-night.mys")},
                          Case{"paper and ink", ourFile("paper-and-ink.mys")},
                          Case{"high-contrast", ourFile("high-contrast.mys")},
                          Case{"my look", userThemes() + "/My Look.mys"}}) {
        SCOPED_TRACE(c.theme);
        for (const std::vector<std::string>& extra :
             {std::vector<std::string>{}, std::vector<std::string>{"Text2=#123456", "Check3=1"}}) {
            std::vector<std::string> byTheme = {"page-style", "theme=" + c.theme};
            std::vector<std::string> byFile = {"page-style", "settings=" + c.file};
            byTheme.insert(byTheme.end(), extra.begin(), extra.end());
            byFile.insert(byFile.end(), extra.begin(), extra.end());
            // The settings= run is the reference; if it fails, ASSERT ends the test instead of
            // comparing against the output of a failed run.
            const auto expected = runCli(byFile);
            ASSERT_EQ(expected.status, 0) << expected.err;
            const auto built = runCli(byTheme);
            EXPECT_EQ(built.status, 0);
            EXPECT_EQ(built.err, "");
            EXPECT_EQ(built.out, expected.out);
        }
    }
    // A field given before theme= still applies on top, and save-settings starts from it too.
    EXPECT_EQ(runCli({"page-style", "BGC=#ffffff", "theme=Dark Night"}).out,
              runCli({"page-style", "settings=" + ourFile("dark-night.mys"), "BGC=#ffffff"}).out);
    // Saving with only a theme must write a file byte for byte equal to the shipped theme file, so
    // loading through a theme neither loses nor reformats anything.
    ASSERT_EQ(runCli({"save-settings", tmp / "copy.mys", "theme=Dark Night"}).status, 0);
    EXPECT_EQ(readFile(tmp / "copy.mys"), readFile(ourFile("dark-night.mys")));
}

// short.mys holds a single item, so it is found as a theme but fails to load as settings, which is
// a file error with status 1. Unknown names, including the empty one, and giving both settings=
// and theme= are usage errors with status 2.
TEST_F(ThemesCli, AnUnknownThemeOrTwoFilesAreUsageErrorsAnUnreadableThemeIsAFileError) {
    writeFile(userThemes() + "/short.mys", "\"000000\"\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"page-style", "theme=Nowhere"},
         2,
         "unknown theme 'Nowhere' (quillbrook-code themes lists them)"},
        {{"page-style", "theme="}, 2, "unknown theme '' (quillbrook-code themes lists them)"},
        {{"save-settings", tmp / "x.mys", "theme=Nowhere"},
         2,
         "unknown theme 'Nowhere' (quillbrook-code themes lists them)"},
        {{"page-style", "theme=Dark Night", "settings=" + ourFile("rose-gold.mys")},
         2,
         "give settings= or theme=, not both"},
        {{"page-style", "theme=short"},
         1,
         "Could not load \"" + userThemes() +
             "/short.mys\": it holds 1 of the 25 settings a settings file has"},
    };
    for (const Case& c : cases) {
        // The last argument labels each case in failure output; in the case that gives both
        // options, that is the settings= argument.
        SCOPED_TRACE(c.args.back());
        const auto result = runCli(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "quillbrook-code: " + c.err + "\n");
    }
    // The refused save-settings call must not create its target file.
    EXPECT_FALSE(fs::exists(tmp / "x.mys"));
}

}  // namespace
