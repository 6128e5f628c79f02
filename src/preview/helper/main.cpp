// quillbrook-preview: Quillbrook starts it and feeds it the page on standard input. Here the
// browser engine is set up before the application starts; the window is in
// preview_helper_window.*.
#include <unistd.h>

#include <QApplication>
#include <cstdio>

#include "preview/helper/preview_helper_window.h"

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer pass: the engine's own library frees some objects through a base of another
// size, which is not ours to mend; everything else stays checked.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

namespace {

// The engine must not reach out on its own: no updates, pings, prefetching or crash uploads.
constexpr const char* kQuietFlags =
    "--disable-background-networking --disable-component-update --disable-domain-reliability "
    "--disable-sync --disable-breakpad --no-pings --dns-prefetch-disable "
    "--disable-features=NetworkPrediction,MediaRouter";

// Set to anything but empty or 0, it lets the engine and Qt tell all they log; otherwise the
// helper says only what a user may need (the sandbox line, broken input, failures).
constexpr const char* kDebugVariable = "QUILLBROOK_PREVIEW_DEBUG";

bool debugging() {
    const QByteArray value = qgetenv(kDebugVariable);
    return !value.isEmpty() && value != "0";
}

// Qt's and the engine's notes about graphics, paths and settings mean nothing to a user.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    std::fprintf(stderr, "quillbrook-preview: %s\n", message.toLocal8Bit().constData());
}

void prepareEngine() {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.isEmpty()) flags += ' ';
    flags += kQuietFlags;
    if (!debugging()) {
        flags += " --log-level=3";  // the engine's own log: fatal errors only
        qInstallMessageHandler(keepSeriousMessages);
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // The engine's sandbox will not start for root; a normal user keeps it.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("quillbrook-preview: running as root, so the browser sandbox is off\n", stderr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    prepareEngine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the engine asks for it first
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook Preview");
    QApplication::setOrganizationName("Quillbrook");  // where QSettings keeps the window's place
    quillbrook::preview::PreviewHelper window;
    return app.exec();
}
