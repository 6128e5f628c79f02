/*
 * Prints a preview profile page with one generator's code filled in. The arguments go through the
 * ordinary command line with --page and the page's name put in front, and the printed output is
 * captured as the code for the generator's place on that page. Unless that place is the page
 * style's, page-style is run the same way with no fields to fill the page style place. Help is
 * handled before anything runs.
 */
#include <sstream>

#include "cli/cli.h"
#include "preview/preview_page.h"

namespace quillbrook::cli {
namespace {

void printProfilePageHelp(std::ostream& out, const Generator* target) {
    out << "Usage: quillbrook-code profile-page GENERATOR [NAME=VALUE]...\n"
        << "Prints the whole profile page of the preview with the generator's code pasted where\n"
        << "its window says to paste it; the page style code with its start values is added\n"
        << "when GENERATOR is another one. The fields and exit status are the generator's.\n";
    if (target != nullptr) {
        out << "'quillbrook-code " << target->name << " --help' lists the fields of "
            << target->name << ".\n";
    } else {
        out << "'quillbrook-code --help' lists the generators.\n";
    }
}

}  // namespace

int runProfilePage(const std::vector<std::string>& args, PageKind page, std::ostream& out,
                   std::ostream& err) {
    // Help wins wherever it stands, as it does for a generator.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            // The first argument names the generator only when it is one, so "profile-page --help"
            // or an unknown name gets the pointer to the general help.
            printProfilePageHelp(out, args.empty() ? nullptr : generatorNamed(args[0]));
            return 0;
        }
    }
    const Generator* target = args.empty() ? nullptr : generatorNamed(args[0]);
    if (target == nullptr) {
        return fail(err, 2,
                    "profile-page needs a generator" +
                        (args.empty() ? std::string() : ", not '" + args[0] + "'"));
    }
    // The generator runs exactly as on its own, so its fields, checks and messages are the same.
    auto codeOf = [&err, page](const std::vector<std::string>& generatorArgs, std::string& code) {
        std::vector<std::string> onPage = {"--page", kPageKindNames[page]};
        onPage.insert(onPage.end(), generatorArgs.begin(), generatorArgs.end());
        std::ostringstream printed;
        const int status = run(onPage, printed, err);
        code = printed.str();
        return status;
    };
    const PreviewPiece place = target->places[page];
    PreviewPieces pieces;
    // A failing generator ends the command with its own status; its messages have already gone to
    // err and no page is printed.
    if (const int status = codeOf(args, pieces[place]); status != 0) return status;
    // The status of this page-style run is not looked at; only its printed code fills the page
    // style place.
    if (place != PreviewPiece::PageStyle) codeOf({"page-style"}, pieces[PreviewPiece::PageStyle]);
    out << buildPreviewPage(page, pieces);
    out.flush();
    return 0;
}

}  // namespace quillbrook::cli
