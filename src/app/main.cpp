#include <QApplication>

#include "app/main_window.h"
#include "common/version.h"
#include "ui/app_style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook");
    QApplication::setApplicationVersion(quillbrook::kProgramVersion);
    quillbrook::ui::useAppStyle();
    quillbrook::Form1 window;
    window.show();
    return app.exec();
}
