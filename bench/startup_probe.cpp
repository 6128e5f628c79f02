// Starts like the program does and reports, once its window has been painted for the first
// time, its resident memory to the benchmark that started it (on the pipe whose number is in
// QUILLBROOK_PROBE_FD), then leaves at once. Built twice: as Quillbrook's start-up and as the
// minimal Qt Widgets program it is compared with.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef PROBE_QUILLBROOK
#include "app/main_window.h"
#include "common/version.h"
#include "ui/app_style.h"
#else
#include <QLabel>
#endif

namespace {

long residentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Report once this paint pass (children included) is done and on screen.
            QMetaObject::invokeMethod(
                this,
                [] {
                    const char* fd = std::getenv("QUILLBROOK_PROBE_FD");
                    const std::string line = std::to_string(residentKilobytes()) + "\n";
                    if (fd != nullptr && write(std::atoi(fd), line.data(), line.size()) < 0) {
                        _exit(2);
                    }
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaint firstPaint;
#ifdef PROBE_QUILLBROOK
    QApplication::setApplicationName("Quillbrook");
    QApplication::setApplicationVersion(quillbrook::kProgramVersion);
    quillbrook::ui::useAppStyle();
    quillbrook::Form1 window;
#else
    // Qt's own "hello world", one window with one line of text, as large as the main window
    // so that both pay for the same window area.
    QLabel window("Hello");
    window.resize(434, 545);
#endif
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
