/*
 * Runs the profile preview in a helper process and falls back to a static file when the helper
 * cannot start. show() starts the helper and sends the window's placement, a page and a Show
 * command, in that order. pageChanged() batches bursts of changes into one page sent after the
 * current event. readReplies() turns the helper's output into signals or browser opens. Each
 * helper run numbers its pages from 1 through seq_. A crash seen by the finished handler becomes a
 * note on the page of the next start.
 */
#include "app/preview_process.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace quillbrook {

// startHelper() puts this on every page of a helper started after the previous one crashed or
// exited with a non-zero code.
const char* const PreviewProcess::kRestartNote =
    "The preview had stopped unexpectedly and was started again.";
const char* const PreviewProcess::kStaticCopyNote =
    "This copy of the profile preview does not update. Press F5 in Quillbrook for a fresh one.";

// The helper is looked for beside the running program's own executable, and links are opened
// through QDesktopServices.
PreviewSystem PreviewSystem::standard() {
    PreviewSystem s;
    s.helperPath = QCoreApplication::applicationDirPath() + "/quillbrook-preview";
    s.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return s;
}

PreviewProcess::PreviewProcess(PieceSource pieces, PreviewSystem system, QObject* parent)
    : QObject(parent), pieces_(std::move(pieces)), system_(std::move(system)) {
    // The helper's error output goes straight to this process's error output, so its standard
    // output carries only replies for readReplies().
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&process_, &QProcess::readyReadStandardOutput, this, &PreviewProcess::readReplies);
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        // Closing the window ends the helper normally; anything else is a crash to mention.
        if (status == QProcess::CrashExit || code != 0) crashed_ = true;
        // A fresh reader drops any half-read reply of the ended helper, so it cannot join the
        // first bytes of the next one.
        replies_ = preview::ReplyReader();
    });
}

// Ending the helper takes up to three seconds: two for it to end after its input closes, then a
// kill and one more second.
PreviewProcess::~PreviewProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();  // the helper ends when its input does
    if (!process_.waitForFinished(2000)) {
        process_.kill();
        process_.waitForFinished(1000);
    }
}

void PreviewProcess::show() {
    // A running helper already has the current page from pageChanged(), so only Show is sent
    // again.
    if (helperRunning()) {
        send({preview::Command::Show, 0, {}});
        return;
    }
    // Not started: the page is written to a file and opened in the browser instead.
    if (!startHelper()) {
        openStaticCopy();
        return;
    }
    // Where the main window stands, for the preview to open beside it.
    if (const auto* window = qobject_cast<const QWidget*>(parent())) {
        // window() reaches the top-level window, and its frame geometry includes the title bar and
        // border.
        const QRect frame = window->window()->frameGeometry();
        send(preview::placeRequest({frame.x(), frame.y(), frame.width(), frame.height()}));
    }
    // startHelper() reset seq_, so this first page goes out as 1 and pageShown(1) confirms it.
    sendPage();
    send({preview::Command::Show, 0, {}});
}

bool PreviewProcess::startHelper() {
    // An empty or non-executable path counts as no helper; show() then writes the static copy.
    if (system_.helperPath.isEmpty() || !QFileInfo(system_.helperPath).isExecutable()) return false;
    // The note stays on the page for as long as this helper runs.
    note_ = crashed_ ? kRestartNote : "";
    seq_ = 0;
    replies_ = preview::ReplyReader();
    process_.start(system_.helperPath, {});
    // Blocks for up to five seconds; on timeout show() falls back to the static copy.
    if (!process_.waitForStarted(5000)) return false;
    crashed_ = false;
    return true;
}

void PreviewProcess::pageChanged() {
    emit pageOutdated();
    // pageOutdated is emitted even without a helper, but an update is queued only for a running
    // helper, and at most one at a time.
    if (updateQueued_ || !helperRunning()) return;
    updateQueued_ = true;
    // Zero delay runs after the current event. For example, three pageChanged() calls in one
    // handler set the flag once and send one page.
    QTimer::singleShot(0, this, [this] {
        updateQueued_ = false;
        // The helper may have ended before the timer fires; then nothing is sent.
        if (helperRunning()) sendPage();
    });
}

void PreviewProcess::setPageKind(PageKind kind) {
    // Setting the kind already shown sends nothing.
    if (kind == pageKind_) return;
    pageKind_ = kind;
    pageChanged();
}

void PreviewProcess::sendPage() {
    // pieces_ is called on every send, so each page is built from the pieces as they are now.
    send({preview::Command::Page, ++seq_, buildPreviewPage(pageKind_, pieces_(), note_)});
}

int PreviewProcess::evaluate(const QString& script) {
    // Ids keep counting across helper restarts. If no helper runs, send() drops the request and no
    // evaluated() will ever come for this id.
    const int id = ++nextEvaluation_;
    send({preview::Command::Eval, id, script.toStdString()});
    return id;
}

void PreviewProcess::send(const preview::Request& request) {
    // Without a running helper, requests are dropped rather than buffered.
    if (!helperRunning()) return;
    process_.write(QByteArray::fromStdString(preview::encodeRequest(request)));
}

void PreviewProcess::readReplies() {
    const QByteArray bytes = process_.readAllStandardOutput();
    // The reader keeps bytes that do not yet form a whole reply until a later read completes them.
    replies_.append({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    for (preview::Reply reply;;) {
        const preview::ReadOutcome outcome = replies_.next(reply);
        if (outcome == preview::ReadOutcome::Skipped) continue;  // a line that makes no sense
        // Any outcome other than a message or a skipped line ends the loop, leaving unread bytes
        // in the reader.
        if (outcome != preview::ReadOutcome::Message) return;
        switch (reply.kind) {
            case preview::ReplyKind::Updated:
                emit pageShown(reply.id);
                break;
            case preview::ReplyKind::Link:
                // Links clicked in the helper's window are opened by this side, through the same
                // openUrl used for the static copy.
                system_.openUrl(QUrl::fromEncoded(QByteArray::fromStdString(reply.text)));
                break;
            case preview::ReplyKind::Result:
                emit evaluated(reply.id, QString::fromStdString(reply.text));
                break;
        }
    }
}

void PreviewProcess::openStaticCopy() {
    // The file name is fixed, so each fallback overwrites the previous copy.
    const QString path = QDir(system_.cacheDir).filePath("profile-preview.html");
    QSaveFile file(path);
    // The chain stops at the first failing step. QSaveFile replaces the file only on commit(), so
    // a failed write leaves the old copy in place.
    const bool written = QDir().mkpath(system_.cacheDir) && file.open(QIODevice::WriteOnly) &&
                         file.write(QByteArray::fromStdString(
                             buildPreviewPage(pageKind_, pieces_(), kStaticCopyNote))) >= 0 &&
                         file.commit();
    // An empty problem means the page was written and the browser accepted it.
    QString problem;
    if (!written) {
        problem = "The preview could not be written to " + QDir::toNativeSeparators(path) + ": " +
                  file.errorString();
    } else if (!system_.openUrl(QUrl::fromLocalFile(path))) {
        problem = "No web browser could be started to show the preview. It is in " +
                  QDir::toNativeSeparators(path) + ".";
    }
    if (!problem.isEmpty()) {
        // open() shows the box without blocking, and WA_DeleteOnClose frees it when closed. The
        // parent is null when this object's parent is not a widget.
        auto* box = new QMessageBox(QMessageBox::Warning, "Profile Preview", problem,
                                    QMessageBox::Ok, qobject_cast<QWidget*>(parent()));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    // Emitted only when the write and the browser start both succeeded.
    emit staticCopyOpened(path);
}

}  // namespace quillbrook
