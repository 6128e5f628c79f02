#include <sstream>

#include "cli/cli.h"
#include "preview/preview_page.h"

namespace quillbrook::cli {

int runProfilePage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Generator* target = args.empty() ? nullptr : generatorNamed(args[0]);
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
    const PreviewPiece place = target->places[PageKind::Classic];
    PreviewPieces pieces;
    if (const int status = codeOf(args, pieces[place]); status != 0) return status;
    if (place != PreviewPiece::PageStyle) codeOf({"page-style"}, pieces[PreviewPiece::PageStyle]);
    out << buildPreviewPage(pieces);
    out.flush();
    return 0;
}

}  // namespace quillbrook::cli
