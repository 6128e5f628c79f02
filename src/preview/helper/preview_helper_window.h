#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <optional>

#include "preview/preview_protocol.h"

namespace quillbrook::preview {

// Refuses every navigation but the page's own loads; a clicked link is reported instead, for
// the main program to open in the system's browser.
class PreviewPage : public QWebEnginePage {
    Q_OBJECT
  public:
    using QWebEnginePage::QWebEnginePage;
    void loadOwnPage(const QString& html);

  signals:
    void linkClicked(const QUrl& url);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    // A link meant for a new window ("_blank") lands in a page that only catches its address.
    QWebEnginePage* createWindow(WebWindowType type) override;

  private:
    bool ownLoadPending_ = false;
};

// The "Profile Preview" window. Reads the requests of preview/preview_protocol.h from standard
// input and answers on standard output; a script runs beside the page's own world, where the
// page's scripts (none run) can't reach it. End of input closes the window and ends the program.
class PreviewHelper : public QWidget {
    Q_OBJECT
  public:
    PreviewHelper();
    ~PreviewHelper() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void readInput();
    // The first showing: where the user left it last time, else beside the main window.
    void placeFirstTime();
    void rememberPlace();
    void handle(const Request& request);
    void showPage(int seq, const QString& html);
    void applyPage(int seq, const QString& html);
    static void reply(const Reply& message);

    PreviewPage* page_;
    QWebEngineView* view_;
    QSocketNotifier* input_;
    RequestReader requests_;
    bool loaded_ = false;
    bool started_ = false;
    bool standards_ = false;  // the page shown has a doctype
    // The newest page that came in while the first one was still loading.
    int pendingSeq_ = 0;
    QString pendingHtml_;
    int loadingSeq_ = 0;
    std::optional<WindowPlace> mainWindow_;  // where the main program's window stands
    bool shownBefore_ = false;
};

}  // namespace quillbrook::preview
