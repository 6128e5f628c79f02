// Arbitrary bytes on the preview's pipe, in both directions. The first byte sets the size of
// the pieces the bytes arrive in, as reads off a pipe would cut them.
#include <vector>

#include "fuzz_input.h"
#include "preview/preview_protocol.h"

using namespace quillbrook;
using namespace quillbrook::fuzz;
using namespace quillbrook::preview;

namespace {

// Keeps every outcome in order and the read messages apart, so two readings can be compared on
// both.
template <typename Message>
struct Read {
    std::vector<ReadOutcome> outcomes;
    std::vector<Message> messages;
};

// Reads every message the bytes hold, in pieces of the given size.
template <typename Reader, typename Message>
Read<Message> readAll(Reader reader, std::string_view bytes, std::size_t piece) {
    Read<Message> read;
    // Feeds the bytes piece by piece; substr shortens the last piece when fewer bytes remain.
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.append(bytes.substr(at, piece));
        // After each append, every complete message is drained before more bytes are fed. One
        // Message object is reused for every next call.
        for (Message message;;) {
            const ReadOutcome outcome = reader.next(message);
            if (outcome == ReadOutcome::NeedMore) break;
            if (outcome != ReadOutcome::Message) {
                require(!reader.problem().empty(), "what is passed over says why");
            }
            read.outcomes.push_back(outcome);
            // Once the stream is Broken, feeding all the bytes again must still give Broken, and
            // reading stops there.
            if (outcome == ReadOutcome::Broken) {
                reader.append(bytes);
                require(reader.next(message) == ReadOutcome::Broken,
                        "a broken stream stays broken");
                return read;
            }
            if (outcome == ReadOutcome::Message) read.messages.push_back(message);
        }
    }
    return read;
}

template <typename Reader, typename Message>
void check(std::string_view bytes, std::size_t piece, std::string (*encode)(const Message&),
           std::size_t limit) {
    // A piece size one larger than the bytes delivers everything in a single append; empty bytes
    // append nothing.
    const Read<Message> whole = readAll<Reader, Message>(Reader(limit), bytes, bytes.size() + 1);
    const Read<Message> cut = readAll<Reader, Message>(Reader(limit), bytes, piece);
    require(whole.outcomes == cut.outcomes && whole.messages == cut.messages,
            "the pieces the bytes come in change nothing", bytes);
    for (const Message& message : whole.messages) {
        const std::string again = encode(message);
        // Each read message, written out again and read in one piece, must give exactly that one
        // message.
        const Read<Message> back = readAll<Reader, Message>(Reader(limit), again, again.size());
        require(back.messages.size() == 1 && back.messages[0] == message,
                "a message read reads back the same once written", again);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Gives piece sizes from 1 to 32: for example 0x41 is 65 % 32 + 1 = 2.
    const std::size_t piece = data[0] % 32 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // The same bytes are read both as requests, with a limit of 4096, and as replies, with a limit
    // of 256.
    check<RequestReader, Request>(bytes, piece, &encodeRequest, 4096);
    check<ReplyReader, Reply>(bytes, piece, &encodeReply, 256);
    return 0;
}
