#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <functional>

#include "preview/preview_page.h"
#include "preview/preview_protocol.h"

namespace quillbrook {

// What the preview needs from the system; tests replace it.
struct PreviewSystem {
    QString helperPath;  // the quillbrook-preview program; empty or missing: no helper
    QString cacheDir;    // where the static copy goes when there is no helper
    std::function<bool(const QUrl&)> openUrl;  // the system's browser
    static PreviewSystem standard();
};

// "Profile Preview": the window itself belongs to the helper process quillbrook-preview, which
// holds the browser engine; this side starts it, feeds it the page and ends it. Without the
// helper, the page is written to a file once and shown in the system's browser.
class PreviewProcess : public QObject {
    Q_OBJECT
  public:
    using PieceSource = std::function<PreviewPieces()>;

    PreviewProcess(PieceSource pieces, PreviewSystem system, QObject* parent = nullptr);
    ~PreviewProcess() override;

    // Shows the preview, starting the helper if it is not running.
    void show();
    // Something the page is built from changed: the running preview gets the new page once
    // the current event is done (so that a burst of changes sends one page).
    void pageChanged();
    // The kind of profile page shown; changing it sends the new page at once.
    void setPageKind(PageKind kind);
    PageKind pageKind() const { return pageKind_; }

    bool helperRunning() const { return process_.state() != QProcess::NotRunning; }
    qint64 helperProcessId() const { return process_.processId(); }
    // Runs a script beside the page in the helper; the answer comes with evaluated().
    int evaluate(const QString& script);

    static const char* const kRestartNote;
    static const char* const kStaticCopyNote;

  signals:
    // pageChanged() was called, whether or not a preview is shown.
    void pageOutdated();
    // The helper shows the page of this update (1 for the first page after a start).
    void pageShown(int seq);
    void evaluated(int id, const QString& json);
    // No helper: the page went to this file and the browser was asked to open it.
    void staticCopyOpened(const QString& path);

  private:
    bool startHelper();
    void sendPage();
    void send(const preview::Request& request);
    void readReplies();
    void openStaticCopy();

    PieceSource pieces_;
    PreviewSystem system_;
    QProcess process_;
    preview::ReplyReader replies_;
    std::string note_;
    PageKind pageKind_ = PageKind::Classic;
    int seq_ = 0;
    int nextEvaluation_ = 0;
    bool updateQueued_ = false;
    bool crashed_ = false;  // the helper crashed or was killed
};

}  // namespace quillbrook
