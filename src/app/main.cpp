#include <QApplication>

#include "app/app_style.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook");
    QApplication::setApplicationVersion("1.4.2.1");
    quillbrook::ui::useAppStyle();
    quillbrook::Form1 window;
    window.show();
    return app.exec();
}
