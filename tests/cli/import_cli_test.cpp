#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli_runner.h"

namespace quillbrook {
namespace {

using testing::CliResult;
using testing::readFile;
using testing::runCli;
using testing::writeFile;

std::string built(const std::vector<std::string>& args) {
    const CliResult result = runCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

// Runs a command line through a POSIX shell, as a user would paste it; returns its output.
std::string throughShell(const std::string& command, const std::string& input = "") {
    const std::string dir = testing::makeTempDir();
    writeFile(dir + "/in", input);
    const std::string line = "cd '" + dir + "' && PATH='" +
                             std::filesystem::path(testing::cliPath()).parent_path().string() +
                             "':\"$PATH\" && " + command + " < in > out";
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    const std::string out = readFile(dir + "/out");
    std::filesystem::remove_all(dir);
    return out;
}

class ImportCli : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing::makeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file(const std::string& bytes) {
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
    EXPECT_EQ(result.out,
              "quillbrook-code tables BGC=FF0066 'Text3=http://x/a b.png'\n"
              "quillbrook-code music Text1=song.mp3 Check2=1\n"
              "quillbrook-code friends Combo1=1 Combo2=1 'slot0.name=it'\\''s me' "
              "slot0.profile=http://x/me\n"
              "quillbrook-code page-style BGC=000000 Text2=FFFFFF\n");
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
    for (const std::string& piece : pieces) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(throughShell(line), piece) << line;
    }
}

TEST_F(ImportCli, PrintsJsonWithByteOffsets) {
    const std::string cursor = built({"cursor", "Text1=12"});
    const std::string border = built({"border", "Text1=2", "colour=Blue"});
    const std::string text = "\xC3\xA9t\xC3\xA9 " + cursor + border;  // offsets count bytes
    const CliResult result = runCli({"import", "--json", file(text)});
    EXPECT_EQ(result.status, 0);
    const std::string c0 = "6", c1 = std::to_string(6 + cursor.size());
    const std::string b1 = std::to_string(6 + cursor.size() + border.size());
    EXPECT_EQ(result.out,
              "[\n"
              "  {\"generator\": \"cursor\", \"fields\": {\"Text1\": \"12\"}, "
              "\"start\": " +
                  c0 + ", \"end\": " + c1 +
                  "},\n"
                  "  {\"generator\": \"border\", \"fields\": {\"Text1\": \"2\", "
                  "\"colour\": \"Blue\"}, \"start\": " +
                  c1 + ", \"end\": " + b1 +
                  "}\n"
                  "]\n");
    EXPECT_EQ(result.err, "not ours: bytes 0-6\n");

    // Quotes and line breaks in values are escaped.
    const std::string odd = built({"picture", "Text1=say \"hi\"\nnow"});
    const CliResult escaped = runCli({"import", "--json", file(odd)});
    EXPECT_EQ(escaped.out,
              "[\n  {\"generator\": \"picture\", \"fields\": {\"Text1\": "
              "\"say \\\"hi\\\"\\nnow\", \"Text2\": \"\", \"Text3\": \"\", "
              "\"Text4\": \"\"}, \"start\": 0, \"end\": " +
                  std::to_string(odd.size()) + "}\n]\n");
}

TEST_F(ImportCli, ReadsStandardInput) {
    const std::string border = built({"border", "Text1=5", "colour=Green"});
    EXPECT_EQ(throughShell("quillbrook-code import", "x" + border),
              "quillbrook-code border Text1=5 colour=Green\n");
    EXPECT_EQ(throughShell("quillbrook-code import -", border),
              "quillbrook-code border Text1=5 colour=Green\n");
}

TEST_F(ImportCli, ExitStatus) {
    std::string damaged = built({"scroll-bars", "Text1=000000"});
    damaged[damaged.find("track")] = 'T';

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    };
    const Case cases[] = {
        {{"import", file("just my own words")}, 1, "", "not ours: bytes 0-17\n"},
        {{"import", "--json", file("")}, 1, "[]\n", ""},
        {{"import", file("a " + damaged)},
         1,
         "",
         "not recognised: bytes 2-" + std::to_string(2 + damaged.size()) +
             "\nnot ours: bytes 0-2\n"},
        {{"import", dir_ + "/missing.txt"},
         1,
         "",
         "quillbrook-code: cannot read " + dir_ + "/missing.txt\n"},
        {{"import", dir_}, 1, "", "quillbrook-code: cannot read " + dir_ + "\n"},
        {{"import", "--xml"},
         2,
         "",
         "quillbrook-code: unknown option '--xml' (usage: quillbrook-code import [--json] "
         "[FILE])\n"},
        {{"import", "a.txt", "b.txt"},
         2,
         "",
         "quillbrook-code: more than one file given (usage: quillbrook-code import [--json] "
         "[FILE])\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back();
        EXPECT_EQ(result.out, c.out) << c.args.back();
        EXPECT_EQ(result.err, c.err) << c.args.back();
    }
}

}  // namespace
}  // namespace quillbrook
