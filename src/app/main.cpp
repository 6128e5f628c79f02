#include <QApplication>

#include "app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook");
    QApplication::setApplicationVersion("1.4.2.1");
    quillbrook::Form1 window;
    window.show();
    return app.exec();
}
