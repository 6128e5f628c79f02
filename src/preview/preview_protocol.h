#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillbrook::preview {

// How Quillbrook and its preview helper talk, over the helper's standard input and output.
//
// Requests, Quillbrook to the helper: a header line "COMMAND ID LENGTH\n", then LENGTH bytes
// of payload taken as they are, so a page may hold any text:
//   "page SEQ LENGTH\n" + HTML   show this page; SEQ counts the pages of one helper from 1
//   "show 0 0\n"                 bring the window to the front
//   "eval ID LENGTH\n" + script  run the script beside the page
//   "place 0 LENGTH\n" + "LEFT TOP WIDTH HEIGHT"
//                                where the main window stands, in screen pixels, so that the
//                                preview can open beside it
// Replies, the helper to Quillbrook: one line each, ended by "\n":
//   "updated SEQ"     the window shows the page of that SEQ
//   "link URL"        a link was clicked in the page (URL percent-encoded: no spaces)
//   "result ID JSON"  the answer of script ID, a one-element JSON array
// The helper ends when its input does.

enum class Command { Page, Show, Eval, Place };

struct Request {
    Command command = Command::Show;
    int id = 0;  // SEQ of a page, ID of a script, 0 for show
    std::string payload;
    bool operator==(const Request&) const = default;
};

enum class ReplyKind { Updated, Link, Result };

struct Reply {
    ReplyKind kind = ReplyKind::Updated;
    int id = 0;        // SEQ of the page, ID of the script; 0 for a link
    std::string text;  // the link's URL, the script's JSON; empty for updated
    bool operator==(const Reply&) const = default;
};

// A window's frame on the screen, in pixels.
struct WindowPlace {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

Request placeRequest(const WindowPlace& place);
// The place a "place" payload gives, or nothing when it is not four whole numbers with a width
// and height above 0 (the helper then places its window as it would without one).
std::optional<WindowPlace> readPlace(std::string_view payload);

// A longer payload or reply line is refused: real pages are far smaller, and a wrong length
// must neither leave the reader waiting for ever nor let its buffer grow without end.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{256} << 20;

std::string encodeRequest(const Request& request);
// Throws std::invalid_argument when the text would not stay on its line (a line break; a
// space in a link).
std::string encodeReply(const Reply& reply);

// What a reader's next() found.
enum class ReadOutcome {
    Message,   // a whole message, now in next()'s argument
    NeedMore,  // the rest has not arrived yet
    Skipped,   // a message that makes no sense was passed over (problem() says why)
    Broken,    // the stream can no longer be followed (problem() says why); it stays so
};

// Takes request bytes as they come off the pipe, in pieces of any size, and hands out whole
// requests. A well-framed request with an unknown command is skipped; a header that can't be
// read breaks the stream, since nothing after it can be framed.
class RequestReader {
  public:
    explicit RequestReader(std::size_t maxPayload = kMaxMessageBytes) : maxPayload_(maxPayload) {}
    void append(std::string_view bytes);
    ReadOutcome next(Request& request);
    const std::string& problem() const { return problem_; }

  private:
    ReadOutcome breakWith(std::string problem);

    std::size_t maxPayload_;
    std::string buffer_;
    std::size_t read_ = 0;  // bytes at the front of buffer_ already handed out
    std::string problem_;
    bool broken_ = false;
};

// Takes reply bytes as they come off the pipe and hands out whole replies. A line that makes
// no sense, or is too long, is skipped, and reading goes on at the next line.
class ReplyReader {
  public:
    explicit ReplyReader(std::size_t maxLine = kMaxMessageBytes) : maxLine_(maxLine) {}
    void append(std::string_view bytes);
    ReadOutcome next(Reply& reply);
    const std::string& problem() const { return problem_; }

  private:
    std::size_t maxLine_;
    std::string buffer_;
    std::size_t read_ = 0;
    std::string problem_;
    bool dropping_ = false;  // inside a line that was too long, until its end
};

}  // namespace quillbrook::preview
