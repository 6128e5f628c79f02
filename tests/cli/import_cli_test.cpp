/*
 * Checks the import command, which reads a page and finds the pieces of code the generators made.
 * For each piece it prints a command line that builds the piece again or, with --json, its
 * generator, fields and byte range. The pieces are built here with the generators themselves, then
 * embedded in other text and found again. Bytes outside any piece are reported on stderr as "not
 * ours" ranges. Input comes from a file, from standard input or from "-". Input that is not a
 * regular file or is over 8 MiB is refused, and a page with no piece exits 1.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_runner.h"

namespace quillbrook {
namespace {

using testing::CliResult;
using testing::readFile;
using testing::runCli;
using testing::writeFile;

// Runs a generator and returns its code, and fails the test if the generator exits nonzero.
std::string built(const std::vector<std::string>& args) {
    const CliResult result = runCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

// Runs a command line through a POSIX shell, as a user would paste it; returns its output.
std::string throughShell(const std::string& command, const std::string& input = "") {
    const std::string dir = testing::makeTempDir();
    writeFile(dir + "/in", input);
    // Runs from a fresh folder holding the input, with the folder of the built binary put first on
    // PATH so that quillbrook-code resolves to it. Standard input comes from in and standard
    // output goes to out.
    const std::string line = "cd '" + dir + "' && PATH='" +
                             std::filesystem::path(testing::cliPath()).parent_path().string() +
                             "':\"$PATH\" && " + command + " < in > out";
    // A nonzero exit fails the test, but the output is still read and returned.
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    const std::string out = readFile(dir + "/out");
    std::filesystem::remove_all(dir);
    return out;
}

// Gives each test its own temporary folder, removed when the test ends.
class ImportCli : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing::makeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file(const std::string& bytes) {
        // Numbers each file so that several files in one test never overwrite each other.
        const std::string path = dir_ + "/about-me-" + std::to_string(++files_) + ".txt";
        writeFile(path, bytes);
        return path;
    }

    std::string dir_;
    int files_ = 0;
};

TEST_F(ImportCli, PrintsACommandThatBuildsEachPieceAgain) {
    const std::string tables = built({"tables", "BGC=FF0066", "Text3=http://x/a b.png"});
    const std::string music = built({"music", "Text1=song.mp3", "Check2=1"});
    const std::string friends = built(
        {"friends", "Combo1=1", "Combo2=1", "slot0.name=it's me", "slot0.profile=http://x/me"});
    const std::string page = built({"page-style", "BGC=000000", "Text2=FFFFFF"});
    const std::string text = "Hi!\n" + tables + "\nmy song:\n" + music + friends + "bye " + page;
    const CliResult result = runCli({"import", file(text)});
    EXPECT_EQ(result.status, 0);
    // Values with spaces or an apostrophe are single-quoted for a POSIX shell, with the apostrophe
    // written as '\''; plain values stay bare.
    EXPECT_EQ(result.out,
              "quillbrook-code tables BGC=FF0066 'Text3=http://x/a b.png'\n"
              "quillbrook-code music Text1=song.mp3 Check2=1\n"
              "quillbrook-code friends Combo1=1 Combo2=1 'slot0.name=it'\\''s me' "
              "slot0.profile=http://x/me\n"
              "quillbrook-code page-style BGC=000000 Text2=FFFFFF\n");
    // Byte offsets of the pieces in text: "Hi!" and its line break take 4 bytes, the text between
    // tables and music 10, and "bye " 4. Each range runs from start to end, with the end not
    // included, so the first gap is 0-4. The last piece runs to the end of the text, so no range
    // follows it.
    const std::size_t t = 4, m = t + tables.size() + 10, f = m + music.size();
    const std::size_t p = f + friends.size() + 4;
    EXPECT_EQ(result.err,
              "not ours: bytes 0-4\n"
              "not ours: bytes " +
                  std::to_string(t + tables.size()) + "-" + std::to_string(m) +
                  "\n"
                  "not ours: bytes " +
                  std::to_string(f + friends.size()) + "-" + std::to_string(p) + "\n");

    // Each line, run by a shell, prints its piece again.
    std::istringstream lines(result.out);
    const std::string pieces[] = {tables, music, friends, page};
    std::string line;
    // Running each printed line through a shell must rebuild its piece exactly, which also checks
    // the quoting.
    for (const std::string& piece : pieces) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(throughShell(line), piece) << line;
    }
}

TEST_F(ImportCli, PrintsJsonWithByteOffsets) {
    const std::string cursor = built({"cursor", "Text1=12"});
    const std::string border = built({"border", "Text1=2", "colour=Blue"});
    // é is two bytes in UTF-8, so the prefix is 6 bytes and the cursor piece starts at byte 6.
    const std::string text = "\xC3\xA9t\xC3\xA9 " + cursor + border;  // offsets count bytes
    const CliResult result = runCli({"import", "--json", file(text)});
    EXPECT_EQ(result.status, 0);
    const std::string c0 = "6", c1 = std::to_string(6 + cursor.size());
    const std::string b1 = std::to_string(6 + cursor.size() + border.size());
    EXPECT_EQ(result.out,
              "[\n"
              "  {\"generator\":\"cursor\",\"fields\":{\"Text1\":\"12\"},\"start\":" +
                  c0 + ",\"end\":" + c1 +
                  "},\n"
                  "  {\"generator\":\"border\",\"fields\":{\"Text1\":\"2\","
                  "\"colour\":\"Blue\"},\"start\":" +
                  c1 + ",\"end\":" + b1 +
                  "}\n"
                  "]\n");
    EXPECT_EQ(result.err, "not ours: bytes 0-6\n");

    // Quotes and line breaks in values are escaped.
    const std::string odd = built({"picture", "Text1=say \"hi\"\nnow"});
    const CliResult escaped = runCli({"import", "--json", file(odd)});
    // All four picture fields are listed, with those not given as empty texts, and the quotes and
    // the line break are escaped.
    EXPECT_EQ(escaped.out,
              "[\n  {\"generator\":\"picture\",\"fields\":{\"Text1\":"
              "\"say \\\"hi\\\"\\nnow\",\"Text2\":\"\",\"Text3\":\"\","
              "\"Text4\":\"\"},\"start\":0,\"end\":" +
                  std::to_string(odd.size()) + "}\n]\n");
}

// A page saved in Windows-1252 is read as such, so what is printed is UTF-8 and the JSON is
// valid: "é" is one byte in the file and two in the output.
TEST_F(ImportCli, ReadsAPageThatIsNotUtf8AsWindows1252) {
    const std::string utf8 = built({"picture", "Text1=http://x/caf\xC3\xA9.png"});
    std::string saved = utf8;
    // Turns the UTF-8 é into its single Windows-1252 byte, as a page saved that way would hold it.
    saved.replace(saved.find("\xC3\xA9"), 2, "\xE9");
    const CliResult json = runCli({"import", "--json", file("<p>\x93hi\x94</p>" + saved)});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"Text1\":\"http://x/caf\xC3\xA9.png\""), std::string::npos)
        << json.out;
    // The prefix is 11 bytes in the file, but 15 once its two quote bytes are read as three-byte
    // UTF-8, so offsets count bytes of the text as read.
    EXPECT_EQ(json.err, "not ours: bytes 0-15\n");  // the curly quotes are three bytes each
    const CliResult command = runCli({"import", file(saved)});
    EXPECT_EQ(command.out, "quillbrook-code picture 'Text1=http://x/caf\xC3\xA9.png'\n");
}

TEST_F(ImportCli, ReadsStandardInput) {
    const std::string border = built({"border", "Text1=5", "colour=Green"});
    // With no file argument, and with "-", the page is read from standard input; the leading x
    // adds only a "not ours" range on stderr, which throughShell does not capture.
    EXPECT_EQ(throughShell("quillbrook-code import", "x" + border),
              "quillbrook-code border Text1=5 colour=Green\n");
    EXPECT_EQ(throughShell("quillbrook-code import -", border),
              "quillbrook-code border Text1=5 colour=Green\n");
}

// What import reads and refuses, each refusal one line naming the input and the reason.
TEST_F(ImportCli, InputRules) {
    const std::string pipe = dir_ + "/pipe";
    // A named pipe, which import must refuse instead of reading.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = dir_ + "/large.html";
    {
        std::ofstream out(large, std::ios::binary);
        // One byte over 8 MiB.
        out << std::string((8 << 20) + 1, ' ');
    }
    // One byte under 8 MiB, which is read, so its "not ours" range runs to 8388607.
    const std::string atBound = file(std::string((8 << 20) - 5, ' ') + "<br>");
    const std::string tooLarge = "Is larger than 8 MiB, the most Quillbrook reads as code";
    std::string damaged = built({"scroll-bars", "Text1=000000"});
    const std::size_t track = damaged.find("track");
    damaged[track] = 'T';

    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;  // standard input
        int status;
        std::string out, err;
    };
    // Status 1 marks input that cannot be read or holds no piece, and status 2 a usage error. JSON
    // mode still prints an empty array when nothing is found. A damaged piece is reported before
    // the "not ours" range.
    const Case cases[] = {
        {"a pipe",
         {"import", pipe},
         "",
         1,
         "",
         "quillbrook-code: cannot read " + pipe + ": Is a named pipe, not a file\n"},
        {"a device",
         {"import", "/dev/zero"},
         "",
         1,
         "",
         "quillbrook-code: cannot read /dev/zero: Is a device, not a file\n"},
        {"a folder",
         {"import", dir_},
         "",
         1,
         "",
         "quillbrook-code: cannot read " + dir_ + ": Is a directory\n"},
        {"a missing file",
         {"import", dir_ + "/missing.txt"},
         "",
         1,
         "",
         "quillbrook-code: cannot read " + dir_ + "/missing.txt: No such file or directory\n"},
        {"a file over the bound",
         {"import", large},
         "",
         1,
         "",
         "quillbrook-code: cannot read " + large + ": " + tooLarge + "\n"},
        {"standard input over the bound",
         {"import"},
         large,
         1,
         "",
         "quillbrook-code: cannot read standard input: " + tooLarge + "\n"},
        {"a file at the bound",
         {"import", atBound},
         "",
         1,
         "",
         "not ours: bytes 0-8388607\nNo Quillbrook code found\n"},
        {"an empty file", {"import", file("")}, "", 1, "", "No Quillbrook code found\n"},
        {"empty standard input", {"import", "-"}, "/dev/null", 1, "", "No Quillbrook code found\n"},
        {"empty, as JSON",
         {"import", "--json", file("")},
         "",
         1,
         "[]\n",
         "No Quillbrook code found\n"},
        {"no piece",
         {"import", file("just my own words")},
         "",
         1,
         "",
         "not ours: bytes 0-17\nNo Quillbrook code found\n"},
        {"a damaged piece",
         {"import", file("a " + damaged)},
         "",
         1,
         "",
         "not recognised: bytes 2-" + std::to_string(2 + damaged.size()) +
             ": the scroll bar colour code of the Scroll Bars window, changed near byte " +
             std::to_string(2 + track) + " (line 1, column " + std::to_string(3 + track) +
             "): not read\nnot ours: bytes 0-2\nNo Quillbrook code found\n"},
        {"an unknown option",
         {"import", "--xml"},
         "",
         2,
         "",
         "quillbrook-code: unknown option '--xml' (usage: quillbrook-code import [--json] "
         "[FILE])\n"},
        {"two files",
         {"import", "a.txt", "b.txt"},
         "",
         2,
         "",
         "quillbrook-code: more than one file given (usage: quillbrook-code import [--json] "
         "[FILE])\n"},
    };
    for (const Case& c : cases) {
        // Cases that name an input path pass it as standard input.
        const CliResult result =
            c.input.empty() ? runCli(c.args) : testing::runCli(c.args, c.input);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.out, c.out) << c.what;
        EXPECT_EQ(result.err, c.err) << c.what;
    }
}

}  // namespace
}  // namespace quillbrook
