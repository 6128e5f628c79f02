/*
 * Pins down the bytes of the preview pipe. A request is a header line "command id length" followed
 * by exactly length payload bytes; a reply is one line. RequestReader and ReplyReader take bytes
 * through append and hand out messages through next, which returns Message, NeedMore, Skipped or
 * Broken and leaves its reason in problem(). The helpers feed encoded streams cut at every point,
 * so a result that depended on how reads split the stream would fail.
 */
#include "preview/preview_protocol.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quillbrook::preview {
namespace {

using namespace std::string_literals;

// Every kind of request, with payloads that would trip a reader that looked for line ends or
// NULs in them.
const std::vector<Request> kRequests = {
    {Command::Page, 1, "<html>\n<body>caf\xc3\xa9\n\nshow 0 0\n</body></html>"},
    {Command::Show, 0, ""},
    {Command::Eval, 3, "document.title"},
    {Command::Page, 2, ""},
    {Command::Eval, 2147483647, "a\0b\r\n"s},
    {Command::Place, 0, "-1280 0 434 580"},
};

// Link replies carry no id on the pipe, so both links use id 0 to read back equal.
const std::vector<Reply> kReplies = {
    {ReplyKind::Updated, 1, ""},
    {ReplyKind::Link, 0, "http://example.invalid/a%20b?c=d#e"},
    {ReplyKind::Result, 3, R"(["two words","and \n escaped"])"},
    {ReplyKind::Result, 4, ""},
    {ReplyKind::Link, 0, ""},
    {ReplyKind::Updated, 2147483647, ""},
};

template <typename Reader, typename Message>
std::vector<Message> readAll(Reader& reader) {
    std::vector<Message> got;
    for (Message message;;) {
        const ReadOutcome outcome = reader.next(message);
        if (outcome == ReadOutcome::NeedMore) return got;
        EXPECT_EQ(outcome, ReadOutcome::Message) << reader.problem();
        if (outcome != ReadOutcome::Message) return got;
        got.push_back(message);
    }
}

// Reads the messages of a stream that arrives in pieces ending at the given offsets.
template <typename Reader, typename Message>
std::vector<Message> readInPieces(std::string_view stream, std::vector<std::size_t> ends) {
    Reader reader;
    std::vector<Message> got;
    std::size_t at = 0;
    // The stream's size is appended as the last end so the remainder is always fed; for example, a
    // 10-byte stream with ends {3} is fed as [0,3) and then [3,10).
    ends.push_back(stream.size());
    for (std::size_t end : ends) {
        reader.append(stream.substr(at, end - at));
        at = end;
        for (Message& m : readAll<Reader, Message>(reader)) got.push_back(std::move(m));
    }
    return got;
}

// In one read, cut in two at every byte, and one byte at a time.
template <typename Reader, typename Message>
void expectEveryCutReadsBack(const std::vector<Message>& messages,
                             std::string (*encode)(const Message&)) {
    std::string stream;
    for (const Message& m : messages) stream += encode(m);
    std::vector<std::size_t> everyByte;
    // The cuts run from 0 to the full size inclusive, so an empty first or last piece is tried
    // too. Collecting every cut gives one empty piece followed by single bytes.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        ASSERT_EQ((readInPieces<Reader, Message>(stream, {cut})), messages) << "cut at " << cut;
        everyByte.push_back(cut);
    }
    EXPECT_EQ((readInPieces<Reader, Message>(stream, everyByte)), messages) << "byte by byte";
}

// The bytes both ends have always sent: a change here breaks a helper of another build.
TEST(PreviewProtocol, EncodesTheBytesOnThePipe) {
    // The length counts payload bytes: "<p>\n</p>" is 8. A place request always has id 0, and "10
    // -20 434 580" is 14 bytes.
    EXPECT_EQ(encodeRequest({Command::Page, 1, "<p>\n</p>"}), "page 1 8\n<p>\n</p>");
    EXPECT_EQ(encodeRequest({Command::Show, 0, ""}), "show 0 0\n");
    EXPECT_EQ(encodeRequest({Command::Eval, 12, "1 + 1"}), "eval 12 5\n1 + 1");
    EXPECT_EQ(encodeRequest(placeRequest({10, -20, 434, 580})), "place 0 14\n10 -20 434 580");
    EXPECT_EQ(encodeReply({ReplyKind::Updated, 7, ""}), "updated 7\n");
    EXPECT_EQ(encodeReply({ReplyKind::Link, 0, "http://a.invalid/?q=1"}),
              "link http://a.invalid/?q=1\n");
    EXPECT_EQ(encodeReply({ReplyKind::Result, 2, "[{\"a\":1}]"}), "result 2 [{\"a\":1}]\n");
}

// The main window's place reads back as sent; anything else is no place at all.
TEST(PreviewProtocol, PlacesReadBackAndNothingElseReadsAsOne) {
    for (const WindowPlace& place : {WindowPlace{0, 0, 1, 1}, WindowPlace{-1280, -5, 434, 580},
                                     WindowPlace{2147483647, 3, 2147483647, 9}}) {
        EXPECT_EQ(readPlace(placeRequest(place).payload), place);
    }
    // A place must be exactly four decimal ints joined by single spaces, with no sign character or
    // edge spaces, and each must fit an int. Width and height must be positive, while x and y may
    // be negative.
    for (const char* bad :
         {"", "1 2 3", "1 2 3 4 5", "1 2 0 4", "1 2 3 -4", "1  2 3 4", " 1 2 3 4", "1 2 3 4 ",
          "+1 2 3 4", "1 2 3 4\n", "a b c d", "1 2 3 99999999999", "1.5 2 3 4"}) {
        EXPECT_EQ(readPlace(bad), std::nullopt) << "'" << bad << "'";
    }
}

TEST(PreviewProtocol, EveryMessageReadsBackHoweverTheReadsCutTheStream) {
    expectEveryCutReadsBack<RequestReader>(kRequests, &encodeRequest);
    expectEveryCutReadsBack<ReplyReader>(kReplies, &encodeReply);
}

// A header that can't be read leaves nothing to frame the rest by: the stream is broken, says
// why, and stays broken whatever comes after.
TEST(PreviewProtocol, BadRequestHeadersBreakTheStream) {
    struct Case {
        std::string input;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"page 1\n<p>", "bad request header 'page 1'"},
        {"page 1 2 3\n", "bad request header 'page 1 2 3'"},
        {"page  1 2\n", "bad request header 'page  1 2'"},
        {"\n", "bad request header ''"},
        {"page x 2\nab", "bad id in request header 'page x 2'"},
        {"page -1 2\nab", "bad id in request header 'page -1 2'"},
        {"page 2147483648 2\nab", "bad id in request header 'page 2147483648 2'"},
        {"page 1 +2\nab", "bad length in request header 'page 1 +2'"},
        {"page 1 2\r\nab", "bad length in request header 'page 1 2?'"},
        {"page 1 101\n", "request header 'page 1 101' is over the limit of 100 bytes"},
        {"page 1 99999999999999999999999999\n",
         "request header 'page 1 99999999999999999999999999' is over the limit of 100 bytes"},
        {std::string(65, 'x'),
         "no request header in 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
        {"page 1 " + std::string(60, '1') + "\n",
         "no request header in 'page 1 11111111111111111111111111111111111111111111111111111...'"},
    };
    // Each case follows a good show request. The first next must still succeed, which shows the
    // break starts at the bad header and not before.
    for (const Case& c : cases) {
        // The payload limit is 100 bytes. Both the over-limit length and the 26-digit one are
        // refused from the header alone, before any payload arrives.
        RequestReader reader(100);
        reader.append(encodeRequest({Command::Show, 0, ""}) + c.input);
        Request request;
        EXPECT_EQ(reader.next(request), ReadOutcome::Message) << c.input;
        EXPECT_EQ(reader.next(request), ReadOutcome::Broken) << c.input;
        // The "\r" before the newline appears as '?' in the problem text. A header line past the
        // reader's header cap is reported as missing, cut short with "...", even when a newline
        // follows later.
        EXPECT_EQ(reader.problem(), c.problem);
        // A good request appended after the break is still refused.
        reader.append(encodeRequest({Command::Show, 0, ""}));
        EXPECT_EQ(reader.next(request), ReadOutcome::Broken) << c.input;
    }
}

TEST(PreviewProtocol, RequestsUpToTheLimitAreRead) {
    RequestReader reader(100);
    // A payload of exactly the limit is accepted, so the limit is inclusive.
    const Request largest{Command::Page, 1, std::string(100, 'p')};
    reader.append(encodeRequest(largest));
    EXPECT_EQ((readAll<RequestReader, Request>(reader)), std::vector<Request>{largest});
}

// A request that is framed well but names no known command is passed over, payload and all.
TEST(PreviewProtocol, UnknownCommandsAreSkipped) {
    RequestReader reader;
    // The unknown request's 9-byte payload is "show 0 0\n" itself. Skipping it payload and all
    // means only the real show that follows is read.
    reader.append("jump 1 9\nshow 0 0\n" + encodeRequest({Command::Show, 0, ""}));
    Request request;
    EXPECT_EQ(reader.next(request), ReadOutcome::Skipped);
    EXPECT_EQ(reader.problem(), "unknown command 'jump'");
    EXPECT_EQ(reader.next(request), ReadOutcome::Message);
    EXPECT_EQ(request, (Request{Command::Show, 0, ""}));
    EXPECT_EQ(reader.next(request), ReadOutcome::NeedMore);
}

// Replies are lines, so a bad one costs that line only.
TEST(PreviewProtocol, BadReplyLinesAreSkipped) {
    // Each bad line, including an empty one, a trailing space, upper case and control bytes, is
    // followed by a good reply that must still read.
    const std::vector<std::string> bad = {
        "",         "updated",   "updated ",     "updated x", "updated 1 2",  "updated -1",
        "link",     "link a b",  "result",       "result 1",  "result x [1]", "result  [1]",
        "finished", "UPDATED 1", "\x01\x02\x03",
    };
    const Reply good{ReplyKind::Updated, 5, ""};
    for (const std::string& line : bad) {
        ReplyReader reader;
        reader.append(line + "\n" + encodeReply(good));
        Reply reply;
        EXPECT_EQ(reader.next(reply), ReadOutcome::Skipped) << line;
        EXPECT_EQ(reader.problem().rfind("bad reply '", 0), 0u) << reader.problem();
        EXPECT_EQ(reader.next(reply), ReadOutcome::Message) << line;
        EXPECT_EQ(reply, good);
    }
}

// A line that never ends must not grow the buffer: it is dropped as it comes, up to its end.
TEST(PreviewProtocol, OverlongReplyLinesAreDroppedAndReadingGoesOn) {
    const Reply good{ReplyKind::Result, 1, "[1]"};
    // Each piece size must give the same outcomes. Every overlong line costs exactly one Skipped
    // however many appends it spans; here that is the 21-byte link line and the 300-digit result
    // line.
    for (std::size_t piece : {1u, 7u, 16u, 17u, 1000u}) {
        ReplyReader reader(16);
        const std::string stream =
            encodeReply({ReplyKind::Link, 0, std::string(16, 'l')}) +  // 21 bytes
            encodeReply({ReplyKind::Result, 1, std::string(300, '1')}) + encodeReply(good);
        std::vector<ReadOutcome> outcomes;
        std::vector<Reply> got;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.append(std::string_view(stream).substr(at, piece));
            for (Reply reply;;) {
                const ReadOutcome outcome = reader.next(reply);
                if (outcome == ReadOutcome::NeedMore) break;
                outcomes.push_back(outcome);
                if (outcome == ReadOutcome::Message) got.push_back(reply);
            }
        }
        EXPECT_EQ(outcomes, (std::vector<ReadOutcome>{ReadOutcome::Skipped, ReadOutcome::Skipped,
                                                      ReadOutcome::Message}))
            << "pieces of " << piece;
        EXPECT_EQ(reader.problem(), "a reply line over 16 bytes");
        EXPECT_EQ(got, std::vector<Reply>{good});
    }
}

TEST(PreviewProtocol, RepliesThatWouldNotStayOneLineAreRefused) {
    // A newline in a result or link, or a space in a link, would turn the reply into a line the
    // reader skips, as "link a b" is above; encodeReply throws instead.
    EXPECT_THROW(encodeReply({ReplyKind::Result, 1, "[\"a\"\n]"}), std::invalid_argument);
    EXPECT_THROW(encodeReply({ReplyKind::Link, 0, "http://a.invalid/\n"}), std::invalid_argument);
    EXPECT_THROW(encodeReply({ReplyKind::Link, 0, "http://a.invalid/a b"}), std::invalid_argument);
}

}  // namespace
}  // namespace quillbrook::preview
