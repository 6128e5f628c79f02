#include <QApplication>
#include <QCommandLineParser>

#include "app/main_window.h"
#include "common/version.h"
#include "ui/app_style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook");
    QApplication::setApplicationVersion(quillbrook::kProgramVersion);

    QCommandLineParser parser;
    parser.setApplicationDescription("Writes the code for a profile page's look.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A settings file (.mys) to open.", "[FILE]");
    parser.process(app);

    quillbrook::ui::useAppStyle();
    quillbrook::Form1 window;
    window.show();
    // Shown first, so that a message about a file that cannot be read stands over the window.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
        window.openSettingsFile(files.first());
    }
    return app.exec();
}
