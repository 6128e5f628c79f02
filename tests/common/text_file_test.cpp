/*
 * Tests the text-file helpers. splitFileItems breaks file text into quoted or bare items,
 * unstorableReason says why a text cannot be kept in such a file, and the Windows-1252 functions
 * convert both ways. readWholeFile and writeFileAtomically are run against real files in a
 * temporary folder made for each test. The write tests check that a failed write keeps the old
 * file and leaves no temporary behind, that permission bits and links survive a replace, and that
 * pipes, devices and bad links are refused. The read tests check the size bound and that
 * non-regular files are refused without blocking.
 */
#include "common/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>

#include "common/windows1252.h"

namespace quillbrook {
namespace {

namespace fs = std::filesystem;

// Far above every file these tests write.
constexpr std::size_t kAnyBound = std::size_t{1} << 20;

// Flattens each FileItem to its text and whether it was quoted, so a whole split can be compared
// in one EXPECT_EQ.
std::vector<std::pair<std::string, bool>> items(std::string_view content) {
    std::vector<std::pair<std::string, bool>> out;
    for (const FileItem& item : splitFileItems(content)) out.emplace_back(item.text, item.quoted);
    return out;
}

TEST(FileItems, SplitsLinesCommasAndQuotes) {
    using V = std::vector<std::pair<std::string, bool>>;
    // Items end at a line end, CRLF or LF, or at a comma; a quoted item keeps commas and spaces
    // inside its quotes, while a bare item loses the spaces around it, so "  7  " reads as 7.
    EXPECT_EQ(items("\"a\"\r\n\"\"\r\n0\r\n"), (V{{"a", true}, {"", true}, {"0", false}}));
    EXPECT_EQ(items("\"a, b\",\"c\"\n  7  \n"), (V{{"a, b", true}, {"c", true}, {"7", false}}));
    // An empty line is one bare empty item; nothing follows the final line end.
    EXPECT_EQ(items("\"x\"\r\n\r\n\"y\"\r\n"), (V{{"x", true}, {"", false}, {"y", true}}));
    EXPECT_EQ(items("1,2\r\n"), (V{{"1", false}, {"2", false}}));
    // A trailing comma adds one bare empty item after it.
    EXPECT_EQ(items("1,\r\n"), (V{{"1", false}, {"", false}}));
    EXPECT_EQ(items("\" padded \"\r\n"), (V{{" padded ", true}}));
    // Text after a closing quote is dropped; an unclosed quote runs to the end.
    EXPECT_EQ(items("\"a\"junk\r\n\"open"), (V{{"a", true}, {"open", true}}));
    EXPECT_EQ(items("last"), (V{{"last", false}}));
    EXPECT_TRUE(items("").empty());
}

TEST(FileItems, UnstorableTexts) {
    // Commas and multi-byte UTF-8 are accepted here, while quote marks, LF and CR each give a
    // reason; for a character the file cannot hold, the reason quotes that character.
    EXPECT_FALSE(unstorableReason("plain, with comma and \xC3\xA9 and \xE2\x82\xAC").has_value());
    EXPECT_TRUE(unstorableReason("say \"hi\"").has_value());
    EXPECT_TRUE(unstorableReason("two\nlines").has_value());
    EXPECT_TRUE(unstorableReason("cr\r").has_value());
    const auto reason = unstorableReason("snow \xE2\x98\x83");
    ASSERT_TRUE(reason.has_value());
    EXPECT_NE(reason->find("\xE2\x98\x83"), std::string::npos);
}

TEST(FileItems, TextsUpToTheLongestFieldAreStorable) {
    EXPECT_FALSE(unstorableReason(std::string(kLongestFieldText, 'a')).has_value());
    // Counted in characters, as the file stores them: two bytes of UTF-8 are one character.
    EXPECT_FALSE(unstorableReason(std::string(kLongestFieldText - 1, 'a') + "\xC3\xA9"));
    // Exactly kLongestFieldText characters is the longest storable text; one character more is
    // refused with this message.
    EXPECT_EQ(unstorableReason(std::string(kLongestFieldText + 1, 'a')),
              "it is longer than 1048576 characters");
}

// Decoding all 256 bytes to UTF-8 and encoding the result again must give the same bytes back, so
// no byte is lost or merged with another.
TEST(Windows1252, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = decodeWindows1252(all);
    EXPECT_EQ(encodeWindows1252(utf8), all);
    EXPECT_EQ(decodeWindows1252("\x80\x86\x99\xA9"),
              "\xE2\x82\xAC\xE2\x80\xA0\xE2\x84\xA2\xC2\xA9");
}

TEST(Windows1252, RefusesWhatItCannotHold) {
    // The call fills in the failure record: offset is the byte position of the first character
    // that cannot be encoded, 2 after "ab", and character holds that character's bytes; for a
    // sequence cut off at the end, character is left empty.
    Windows1252Failure failure{};
    EXPECT_FALSE(encodeWindows1252("ab\xE2\x99\xA0", &failure).has_value());  // spade suit
    EXPECT_EQ(failure.offset, 2u);
    EXPECT_EQ(failure.character, "\xE2\x99\xA0");
    EXPECT_FALSE(encodeWindows1252("bad \xC3", &failure).has_value());  // cut-off sequence
    EXPECT_EQ(failure.character, "");
    EXPECT_FALSE(encodeWindows1252("\xC0\x80").has_value());  // overlong
}

class FileIo : public ::testing::Test {
  protected:
    // Each test gets its own folder named from the process id and the test name, so tests run in
    // separate processes do not share files; remove_all first clears anything an earlier crashed
    // run left behind.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quillbrook-io-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Full owner permissions are restored before deleting, because a test may leave the folder
        // read-only, and remove_all could not then delete the entries inside it.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(FileIo, WritesAndReadsBack) {
    const std::string path = (dir_ / "f.txt").string();
    // The content holds a NUL and a CRLF and is built with an explicit length of 5, so the string
    // does not stop at the NUL; both bytes must come back unchanged.
    ASSERT_FALSE(writeFileAtomically(path, std::string("a\0b\r\n", 5)).has_value());
    std::string error;
    EXPECT_EQ(readWholeFile(path, error, kAnyBound), std::string("a\0b\r\n", 5));
    ASSERT_FALSE(writeFileAtomically(path, "new").has_value());
    EXPECT_EQ(readWholeFile(path, error, kAnyBound), "new");
    // After two writes to the same path only one entry remains, so the second write replaced the
    // file and left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, FailuresNameAReasonAndKeepTheOldFile) {
    // readWholeFile returns no value on failure and puts the system's message for the error in
    // error.
    std::string error;
    EXPECT_FALSE(readWholeFile((dir_ / "missing").string(), error, kAnyBound).has_value());
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(readWholeFile(dir_.string(), error, kAnyBound).has_value());
    EXPECT_EQ(error, "Is a directory");
    EXPECT_FALSE(readWholeFile("", error, kAnyBound).has_value());

    // writeFileAtomically returns no value on success and a reason on failure, so has_value() here
    // means the write failed: for an empty path, a folder, and a path in a missing folder.
    EXPECT_TRUE(writeFileAtomically("", "x").has_value());
    EXPECT_TRUE(writeFileAtomically(dir_.string(), "x").has_value());
    EXPECT_TRUE(writeFileAtomically((dir_ / "no" / "such").string(), "x").has_value());

    const std::string path = (dir_ / "kept.txt").string();
    ASSERT_FALSE(writeFileAtomically(path, "old").has_value());
    if (::geteuid() != 0) {  // root writes anywhere
        // With the folder read-only, no new file can be made in it, so replacing fails and the old
        // content must remain.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_TRUE(writeFileAtomically(path, "new").has_value());
        fs::permissions(dir_, fs::perms::owner_all);
    }
    EXPECT_EQ(readWholeFile(path, error, kAnyBound), "old");
}

TEST_F(FileIo, WriteFailingHalfwayKeepsEarlierFileAndLeavesNoTemporary) {
    const std::string path = (dir_ / "kept.mys").string();
    ASSERT_FALSE(writeFileAtomically(path, "earlier").has_value());
    // A file size limit makes every write past 16 bytes fail, as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring the
    // signal makes the write fail with EFBIG instead, whose message is expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = writeFileAtomically(path, std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "File too large");
    std::string error;
    EXPECT_EQ(readWholeFile(path, error, kAnyBound), "earlier");
    // A single entry shows the temporary file from the failed write was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Returns the permission bits together with the set-id and sticky bits, or 0 when stat fails, so a
// missing file matches none of the tested modes.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Reads a whole file for comparisons, giving the error between angle brackets in place of the
// content, so a failed read shows its reason in the mismatch.
std::string slurp(const fs::path& path) {
    std::string error;
    return readWholeFile(path.string(), error, kAnyBound).value_or("<" + error + ">");
}

TEST_F(FileIo, ReplacingAFileKeepsItsPermissionBits) {
    // Under 0444 no one but root can write the file in place, yet the replace must succeed and the
    // file must end up with 0444 again.
    for (const mode_t mode : {0600, 0640, 0755, 0444}) {
        SCOPED_TRACE(mode);
        const fs::path path = dir_ / ("f" + std::to_string(mode));
        std::ofstream(path) << "old";
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_FALSE(writeFileAtomically(path.string(), "new").has_value());
        EXPECT_EQ(slurp(path), "new");
        EXPECT_EQ(modeOf(path), mode);
    }
    // A new file gets the usual bits.
    const mode_t mask = ::umask(022);
    ASSERT_FALSE(writeFileAtomically((dir_ / "fresh").string(), "x").has_value());
    ::umask(mask);
    EXPECT_EQ(modeOf(dir_ / "fresh"), 0644u);
}

// Three links, one absolute, one relative to the link's own folder, and one pointing at another
// link, must each still hold the same text after a save, while the real file gets the new bytes
// and keeps its 0600 bits.
TEST_F(FileIo, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
    fs::create_directories(dir_ / "links");
    fs::create_directories(dir_ / "real");
    std::ofstream(dir_ / "real" / "list.txt") << "old";
    ASSERT_EQ(::chmod((dir_ / "real" / "list.txt").c_str(), 0600), 0);
    struct Case {
        const char* name;
        fs::path linkTo;  // as the link holds it
    };
    const Case cases[] = {
        {"absolute", dir_ / "real" / "list.txt"},
        {"relative", "../real/list.txt"},
        {"to a link", "absolute"},  // a chain of two links
    };
    for (const Case& c : cases) {
        fs::create_symlink(c.linkTo, dir_ / "links" / c.name);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = dir_ / "links" / c.name;
        const std::string bytes = std::string("written through ") + c.name;
        ASSERT_EQ(writeFileAtomically(link.string(), bytes), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), c.linkTo);
        EXPECT_EQ(slurp(dir_ / "real" / "list.txt"), bytes);
        EXPECT_EQ(modeOf(dir_ / "real" / "list.txt"), 0600u);
        // The temporary file was made beside the target and is gone.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), {}), 1);
        // The links folder must still hold exactly the three links, so no temporary file was left
        // there either.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "links"), {}), 3);
    }
}

// Writing to a pipe, through a link to a missing file, through a link to a device, through a link
// into a folder that takes no new files, and through a loop of two links must each fail with a
// reason; afterwards every entry and every target must be exactly as it was.
TEST_F(FileIo, LinksAndKindsThatCannotBeWrittenAreRefusedAndNothingChanges) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink(dir_ / "gone" / "list.txt", dir_ / "dangling");
    fs::create_symlink("/dev/null", dir_ / "to-device");
    // /proc takes no new files, even from root, so its files stand for a target in a folder
    // that cannot be written.
    fs::create_symlink("/proc/version", dir_ / "to-locked-folder");
    fs::create_symlink("loop-b", dir_ / "loop-a");
    fs::create_symlink("loop-a", dir_ / "loop-b");
    struct Case {
        const char* name;
        std::string reason;
    };
    const Case cases[] = {
        {"pipe", "Is a named pipe, not a file"},
        {"dangling",
         "Is a link to \"" + (dir_ / "gone" / "list.txt").string() + "\", which does not exist"},
        {"to-device", "Is a device, not a file (the link points to \"/dev/null\")"},
        {"to-locked-folder", "(the link points to \"/proc/version\")"},
        {"loop-a", "Too many levels of symbolic links"},
    };
    const std::string version = slurp("/proc/version");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = writeFileAtomically((dir_ / c.name).string(), "new");
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->find(c.reason), std::string::npos) << *failure;
    }
    EXPECT_EQ(fs::status(dir_ / "pipe").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::read_symlink(dir_ / "dangling"), dir_ / "gone" / "list.txt");
    EXPECT_FALSE(fs::exists(dir_ / "gone"));
    EXPECT_EQ(fs::read_symlink(dir_ / "to-device"), "/dev/null");
    EXPECT_EQ(fs::read_symlink(dir_ / "to-locked-folder"), "/proc/version");
    EXPECT_EQ(slurp("/proc/version"), version);
    // Six entries remain: the pipe and five links; the missing folder "gone" must not have been
    // created.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 6);
}

// With a bound of 10 bytes, ten bytes are read, while eleven are refused, and a folder, a pipe and
// a device are refused by their kind.
TEST_F(FileIo, OnlyRegularFilesWithinTheBoundAreRead) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    std::ofstream(dir_ / "ten") << "0123456789";
    std::ofstream(dir_ / "eleven") << "0123456789A";
    // A sparse file far beyond the bound: refused by its size, never read.
    std::ofstream(dir_ / "huge").close();
    // truncate sets the size to 2 to the 40th bytes without writing any data, so the file can only
    // be refused quickly if its size is checked before reading.
    ASSERT_EQ(::truncate((dir_ / "huge").c_str(), std::int64_t{1} << 40), 0);
    struct Case {
        std::string path;
        std::string result;  // the bytes, or the reason between angle brackets
    };
    const Case cases[] = {
        {(dir_ / "ten").string(), "0123456789"},
        {(dir_ / "eleven").string(), "<Is larger than any file of its kind (more than 10 bytes)>"},
        {(dir_ / "huge").string(), "<Is larger than any file of its kind (more than 10 bytes)>"},
        {dir_.string(), "<Is a directory>"},
        {(dir_ / "pipe").string(), "<Is a named pipe, not a file>"},
        {"/dev/zero", "<Is a device, not a file>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Run aside, so a read that blocks fails the test instead of hanging it.
        auto read = std::async(std::launch::async, [&] {
            std::string error;
            return readWholeFile(c.path, error, 10).value_or("<" + error + ">");
        });
        // A read that has not finished within five seconds is counted as blocking and recorded as
        // a failure.
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the read blocks";
            // Give a blocked pipe reader a writer and an end, so the test can finish.
            const int fd = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            // The future's destructor waits for its thread, so without this open the loop would
            // hang at the continue; opening the pipe for writing releases a reader stuck in open,
            // and closing it gives that reader end of file.
            if (fd >= 0) ::close(fd);
            continue;
        }
        EXPECT_EQ(read.get(), c.result);
    }
}

}  // namespace
}  // namespace quillbrook
