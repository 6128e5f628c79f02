#include <sstream>

#include "cli/cli.h"
#include "preview/preview_page.h"

namespace quillbrook::cli {
namespace {

struct PieceOf {
    const char* generator;
    PreviewPiece piece;
};

constexpr PieceOf kPieces[] = {
    {"page-style", PreviewPiece::PageStyle},
    {"friends", PreviewPiece::FriendList},
    {"music", PreviewPiece::Music},
    {"picture", PreviewPiece::Picture},
    {"tables", PreviewPiece::Tables},
    {"scroll-bars", PreviewPiece::ScrollBars},
    {"falling-text", PreviewPiece::FallingText},
    {"cursor", PreviewPiece::Cursor},
    {"border", PreviewPiece::Border},
    {"blog-step1", PreviewPiece::BlogStep1},
    {"blog-step2", PreviewPiece::BlogStep2},
    {"contact-box", PreviewPiece::HideContactBox},
    {"url-table", PreviewPiece::HideUrlTable},
};

}  // namespace

int runProfilePage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const PieceOf* target = nullptr;
    for (const PieceOf& p : kPieces) {
        if (!args.empty() && args[0] == p.generator) target = &p;
    }
    if (target == nullptr) {
        return fail(err, 2,
                    "profile-page needs a generator" +
                        (args.empty() ? std::string() : ", not '" + args[0] + "'"));
    }
    // The generator runs exactly as on its own, so its fields, checks and messages are the same.
    auto codeOf = [&err](const std::vector<std::string>& generatorArgs, std::string& code) {
        std::ostringstream printed;
        const int status = run(generatorArgs, printed, err);
        code = printed.str();
        return status;
    };
    PreviewPieces pieces;
    if (const int status = codeOf(args, pieces[target->piece]); status != 0) return status;
    if (target->piece != PreviewPiece::PageStyle) {
        codeOf({"page-style"}, pieces[PreviewPiece::PageStyle]);
    }
    out << buildPreviewPage(pieces);
    out.flush();
    return 0;
}

}  // namespace quillbrook::cli
