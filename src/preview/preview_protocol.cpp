/*
 * Frames the messages between the program and its preview helper. encodeRequest writes a header
 * line that counts the payload's bytes, and encodeReply writes a single line. RequestReader and
 * ReplyReader take bytes in pieces through append and hand out messages through repeated next
 * calls. Each keeps a buffer and a read_ offset, which compact folds away at the next append. An
 * unreadable request header breaks its reader for good; a bad reply line only skips itself.
 */
#include "preview/preview_protocol.h"

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

namespace quillbrook::preview {
namespace {

// "eval 2147483647 268435456" and room to spare: no header is longer.
constexpr std::size_t kMaxHeaderBytes = 64;

// Command::Show falls through to the return after the switch, so any value outside the four also
// reads as "show".
const char* nameOf(Command command) {
    switch (command) {
        case Command::Page:
            return "page";
        case Command::Eval:
            return "eval";
        case Command::Place:
            return "place";
        case Command::Show:
            break;
    }
    return "show";
}

std::optional<Command> commandNamed(std::string_view name) {
    for (Command c : {Command::Page, Command::Show, Command::Eval, Command::Place}) {
        if (name == nameOf(c)) return c;
    }
    return std::nullopt;
}

const char* nameOf(ReplyKind kind) {
    switch (kind) {
        case ReplyKind::Link:
            return "link";
        case ReplyKind::Result:
            return "result";
        case ReplyKind::Updated:
            break;
    }
    return "updated";
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Digits only: no sign, no spaces.
std::optional<int> readId(std::string_view text) {
    int id = 0;
    // Digits are checked first, so from_chars never sees a minus sign; "2147483648" overflows int
    // and fails.
    if (!allDigits(text)) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// Digits only; a number too large for the type reads as the largest, which no limit allows.
std::optional<std::size_t> readLength(std::string_view text) {
    std::size_t length = 0;
    if (!allDigits(text)) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // Reading an overflow as the largest size lets next() report the length as over the limit
    // rather than as unreadable.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::size_t>::max();
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

// A piece of bad input as a message may show it: short, and on one line.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;
    std::string shown = "'";
    for (char c : text.substr(0, kShown)) {
        // Control characters and DEL show as '?', while high-bit UTF-8 bytes are kept: "a\tb"
        // shows as 'a?b'.
        shown += (c >= ' ' && c != '\x7f') || (c & 0x80) ? c : '?';
    }
    return shown + (text.size() > kShown ? "...'" : "'");
}

// Drops what was handed out, once the front of the buffer is all old.
void compact(std::string& buffer, std::size_t& read) {
    // Only append calls this, so the views next() takes into the buffer stay valid while next()
    // uses them.
    buffer.erase(0, read);
    read = 0;
}

}  // namespace

Request placeRequest(const WindowPlace& place) {
    // The id is 0 and the four numbers are space-separated: {10, -20, 800, 600} gives "10 -20 800
    // 600".
    return {Command::Place, 0,
            std::to_string(place.left) + ' ' + std::to_string(place.top) + ' ' +
                std::to_string(place.width) + ' ' + std::to_string(place.height)};
}

std::optional<WindowPlace> readPlace(std::string_view payload) {
    int numbers[4] = {};
    const char* at = payload.data();
    const char* const end = payload.data() + payload.size();
    for (int i = 0; i < 4; ++i) {
        // Exactly one space must come between numbers: "1  2 3 4" fails here, and "1 2 3 4 " fails
        // at the end check.
        if (i > 0 && (at == end || *at++ != ' ')) return std::nullopt;
        // from_chars takes a leading minus (a screen left of or above the first) but no plus
        // or space.
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    if (at != end || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return WindowPlace{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string encodeRequest(const Request& request) {
    // LENGTH counts bytes, not characters: page 3 with the payload "<b>hi" encodes as "page 3
    // 5\n<b>hi".
    return std::string(nameOf(request.command)) + ' ' + std::to_string(request.id) + ' ' +
           std::to_string(request.payload.size()) + '\n' + request.payload;
}

std::string encodeReply(const Reply& reply) {
    if (reply.text.find('\n') != std::string::npos) {
        throw std::invalid_argument("a preview reply can't hold a line break");
    }
    if (reply.kind == ReplyKind::Link && reply.text.find(' ') != std::string::npos) {
        throw std::invalid_argument("a link in a preview reply can't hold a space");
    }
    std::string line = nameOf(reply.kind);
    // Each kind writes only its own fields: updated drops the text and link drops the id; result 7
    // with "[1]" becomes "result 7 [1]\n".
    switch (reply.kind) {
        case ReplyKind::Updated:
            line += ' ' + std::to_string(reply.id);
            break;
        case ReplyKind::Link:
            line += ' ' + reply.text;
            break;
        case ReplyKind::Result:
            line += ' ' + std::to_string(reply.id) + ' ' + reply.text;
            break;
    }
    return line + '\n';
}

void RequestReader::append(std::string_view bytes) {
    // A broken reader drops whatever arrives, since it can no longer frame it.
    if (broken_) return;
    compact(buffer_, read_);
    buffer_.append(bytes);
}

ReadOutcome RequestReader::breakWith(std::string problem) {
    broken_ = true;
    problem_ = std::move(problem);
    // The buffer is freed, and broken_ keeps every later next() at Broken.
    buffer_.clear();
    read_ = 0;
    return ReadOutcome::Broken;
}

ReadOutcome RequestReader::next(Request& request) {
    if (broken_) return ReadOutcome::Broken;
    const std::string_view rest = std::string_view(buffer_).substr(read_);
    const std::size_t end = rest.find('\n');
    // A header longer than kMaxHeaderBytes breaks the stream; an unfinished header still within
    // that length waits for more bytes.
    if (end == std::string_view::npos || end > kMaxHeaderBytes) {
        if (rest.size() <= kMaxHeaderBytes) return ReadOutcome::NeedMore;
        return breakWith("no request header in " + quoted(rest));
    }
    const std::string_view header = rest.substr(0, end);
    const std::size_t space1 = header.find(' ');
    const std::size_t space2 =
        space1 == std::string_view::npos ? space1 : header.find(' ', space1 + 1);
    // The header needs exactly two spaces: "page  1 5" finds a third space after space2 and breaks
    // the stream.
    if (space2 == std::string_view::npos ||
        header.find(' ', space2 + 1) != std::string_view::npos) {
        return breakWith("bad request header " + quoted(header));
    }
    const std::string_view name = header.substr(0, space1);
    const std::optional<int> id = readId(header.substr(space1 + 1, space2 - space1 - 1));
    const std::optional<std::size_t> length = readLength(header.substr(space2 + 1));
    if (!id) return breakWith("bad id in request header " + quoted(header));
    if (!length) return breakWith("bad length in request header " + quoted(header));
    if (*length > maxPayload_) {
        return breakWith("request header " + quoted(header) + " is over the limit of " +
                         std::to_string(maxPayload_) + " bytes");
    }
    // A payload that has only partly arrived leaves read_ as it is, so the header is read again
    // once more bytes come.
    if (rest.size() - end - 1 < *length) return ReadOutcome::NeedMore;

    // The name is checked only after the payload is consumed. An unknown command is therefore
    // skipped whole, and the next header still lines up.
    const std::optional<Command> command = commandNamed(name);
    const std::string_view payload = rest.substr(end + 1, *length);
    read_ += end + 1 + *length;
    if (!command) {
        problem_ = "unknown command " + quoted(name);
        return ReadOutcome::Skipped;
    }
    request.command = *command;
    request.id = *id;
    // The payload is copied out before any append can move the buffer that the view points into.
    request.payload.assign(payload);
    return ReadOutcome::Message;
}

void ReplyReader::append(std::string_view bytes) {
    compact(buffer_, read_);
    buffer_.append(bytes);
}

ReadOutcome ReplyReader::next(Reply& reply) {
    const std::string_view rest = std::string_view(buffer_).substr(read_);
    const std::size_t end = rest.find('\n');
    // A short unfinished line waits. An unfinished line past maxLine_, or more of one already
    // being dropped, is cleared and dropping_ is set. A finished line that is too long falls
    // through and is skipped. With maxLine_ at 10, 15 bytes without a newline are cleared, and a
    // later "abc\n" is skipped as their end.
    if (end == std::string_view::npos || end > maxLine_) {
        if (end == std::string_view::npos && rest.size() <= maxLine_ && !dropping_) {
            return ReadOutcome::NeedMore;
        }
        // Too long: forget it up to its end, so that the buffer stays small.
        dropping_ = true;
        if (end == std::string_view::npos) {
            buffer_.clear();
            read_ = 0;
            return ReadOutcome::NeedMore;
        }
    }
    const std::string_view line = rest.substr(0, end);
    read_ += end + 1;
    if (dropping_) {
        dropping_ = false;
        problem_ = "a reply line over " + std::to_string(maxLine_) + " bytes";
        return ReadOutcome::Skipped;
    }

    const std::size_t space = line.find(' ');
    // A line without a space, such as "updated" alone, has no arguments and falls through to bad
    // reply.
    const std::string_view name = line.substr(0, space);
    const std::string_view args =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (space != std::string_view::npos) {
        if (name == nameOf(ReplyKind::Updated)) {
            if (const std::optional<int> seq = readId(args)) {
                reply = {ReplyKind::Updated, *seq, {}};
                return ReadOutcome::Message;
            }
        } else if (name == nameOf(ReplyKind::Link)) {
            if (args.find(' ') == std::string_view::npos) {
                reply = {ReplyKind::Link, 0, std::string(args)};
                return ReadOutcome::Message;
            }
        } else if (name == nameOf(ReplyKind::Result)) {
            // Only the first space separates the id from the JSON, so the JSON may hold spaces:
            // "result 7 ["a b"]" gives id 7 and the text ["a b"].
            const std::size_t idEnd = args.find(' ');
            const std::optional<int> id =
                idEnd == std::string_view::npos ? std::nullopt : readId(args.substr(0, idEnd));
            if (id) {
                reply = {ReplyKind::Result, *id, std::string(args.substr(idEnd + 1))};
                return ReadOutcome::Message;
            }
        }
    }
    problem_ = "bad reply " + quoted(line);
    return ReadOutcome::Skipped;
}

}  // namespace quillbrook::preview
