#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <string_view>

#include "app/main_window.h"
#include "common/version.h"
#include "ui/app_style.h"

namespace {

void describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("Quillbrook");
    QCoreApplication::setApplicationVersion(quillbrook::kProgramVersion);
    parser.setApplicationDescription("Writes the code for a profile page's look.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A settings file (.mys) to open.", "[FILE]");
}

// --help and --version answer without a display, which QApplication would need.
void answerWithoutDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version") {
            QCoreApplication core(argc, argv);
            QCommandLineParser parser;
            describe(parser);
            parser.process(core);  // prints and ends the run
        }
    }
}

// One main window holds one settings file; the others named are not opened, and the user is
// told so rather than left to wonder where they went.
void warnOfExtraFiles(const QCommandLineParser& parser) {
    const QStringList files = parser.positionalArguments();
    if (files.size() < 2) return;
    const QString usage = parser.helpText().section('\n', 0, 0);
    const QString message =
        QStringLiteral("%1: only one file is opened: \"%2\", not the others given\n%3\n")
            .arg(QCoreApplication::applicationFilePath().section('/', -1), files.first(), usage);
    std::fputs(message.toLocal8Bit().constData(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    answerWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    warnOfExtraFiles(parser);
    // Ties the windows to the installed desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName("org.quillbrook.Quillbrook");

    quillbrook::ui::useAppStyle();
    quillbrook::Form1 window;
    window.show();
    // Shown first, so that a message about a file that cannot be read stands over the window.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
        window.openSettingsFile(files.first());
    }
    return app.exec();
}
