/*
 * Checks loading through settings= or list= and saving through save-settings or save-friends on
 * special files. The same cases run once for each format in kFormats. Loads must reject pipes,
 * devices, directories and files too large for their kind, with exit 1 and a named reason. Saves
 * must keep the mode of the file they replace, write through links, and refuse dangling links
 * without creating anything.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cli_runner.h"

using quillbrook::testing::makeTempDir;
using quillbrook::testing::readFile;
using quillbrook::testing::runCli;
using quillbrook::testing::writeFile;

namespace {

namespace fs = std::filesystem;

// Both saved formats go through the same reading and writing; each is run here.
struct Format {
    const char* generator;
    const char* loadField;
    const char* saveCommand;
    // This bound is kept as a string because it appears as typed in the error message.
    const char* largest;  // the bound a file of this kind is read up to, in bytes
};
const Format kFormats[] = {
    {"page-style", "settings=", "save-settings", "26214500"},
    {"friends", "list=", "save-friends", "82837820"},
};

class SavedFilesCli : public ::testing::Test {
  protected:
    // Removes the whole temp directory, with the pipe, the sparse file and the links, after each
    // test.
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::string dir = makeTempDir();
};

// Returns the permission bits, with setuid, setgid and sticky. It returns 0 when stat fails, so a
// missing file compares as mode 0.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(SavedFilesCli, OnlyRegularFilesOfASensibleSizeAreRead) {
    // Opening a FIFO for reading waits for a writer, so this case only finishes if the pipe is
    // refused without being read.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    writeFile(path("huge"), "");
    // The file is 1 TiB and sparse, so it uses almost no disk yet is larger than both formats'
    // bounds.
    ASSERT_EQ(::truncate(path("huge").c_str(), std::int64_t{1} << 40), 0);  // sparse
    for (const Format& f : kFormats) {
        struct Case {
            std::string file;
            std::string reason;
        };
        const Case cases[] = {
            {path("pipe"), "Is a named pipe, not a file"},
            {"/dev/zero", "Is a device, not a file"},
            {dir, "Is a directory"},
            {path("huge"), std::string("Is larger than any file of its kind (more than ") +
                               f.largest + " bytes)"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.generator) + " " + c.file);
            // The load field prefix joins straight onto the path, giving for example "settings="
            // followed by the pipe's path.
            const auto r = runCli({f.generator, f.loadField + c.file});
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err,
                      "quillbrook-code: Could not load \"" + c.file + "\": " + c.reason + "\n");
        }
    }
}

TEST_F(SavedFilesCli, SavingKeepsTheKindOfFileItReplaces) {
    fs::create_directory(path("real"));
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.saveCommand);
        const std::string fresh = path(std::string("fresh-") + f.generator);
        // A save over a fresh path gives the reference bytes that each overwrite below must
        // reproduce.
        ASSERT_EQ(runCli({f.saveCommand, fresh}).status, 0);
        const std::string expected = readFile(fresh);

        // A private file stays private.
        const std::string secret = path(std::string("secret-") + f.generator);
        writeFile(secret, "old");
        // The mode is set after writeFile so the test does not depend on the mode writeFile
        // creates files with.
        ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
        const auto overSecret = runCli({f.saveCommand, secret});
        EXPECT_EQ(overSecret.status, 0) << overSecret.err;
        EXPECT_EQ(readFile(secret), expected);
        EXPECT_EQ(modeOf(secret), 0600u);

        // A link stays a link, and the file it points to takes the new contents.
        const std::string target = path("real/" + std::string(f.generator));
        const std::string link = path(std::string("link-") + f.generator);
        writeFile(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        // The link target is relative, so it resolves against the link's own directory, the temp
        // dir.
        fs::create_symlink("real/" + std::string(f.generator), link);
        const auto overLink = runCli({f.saveCommand, link});
        EXPECT_EQ(overLink.status, 0) << overLink.err;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(readFile(target), expected);
        EXPECT_EQ(modeOf(target), 0640u);

        // A link to nothing is an error, and nothing is made.
        const std::string dangling = path(std::string("dangling-") + f.generator);
        // The target is absolute and sits in a directory that does not exist.
        fs::create_symlink(path("gone/list"), dangling);
        const auto overDangling = runCli({f.saveCommand, dangling});
        EXPECT_EQ(overDangling.status, 1);
        EXPECT_EQ(overDangling.out, "");
        EXPECT_EQ(overDangling.err, "quillbrook-code: Could not save \"" + dangling +
                                        "\": Is a link to \"" + path("gone/list") +
                                        "\", which does not exist\n");
        // The link keeps its target, and no missing directory is created for it.
        EXPECT_EQ(fs::read_symlink(dangling), path("gone/list"));
        EXPECT_FALSE(fs::exists(path("gone")));
    }
    // real holds exactly the two targets, so saving through the links left no extra files beside
    // them.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), {}), 2);
}

}  // namespace
