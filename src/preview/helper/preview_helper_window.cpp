#include "preview/helper/preview_helper_window.h"

#include <unistd.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <cstdio>
#include <string>

namespace quillbrook::preview {
namespace {

// The page's scripts are off, so updates run in a world of their own. The new document is
// parsed aside and its head and body swapped in: the view keeps its place and nothing loads
// twice.
constexpr const char* kReplaceDocument = R"js(
(function (html) {
  var x = window.scrollX, y = window.scrollY;
  var fresh = new DOMParser().parseFromString(html, 'text/html');
  var root = document.documentElement;
  root.replaceChild(document.adoptNode(fresh.head), document.head);
  root.replaceChild(document.adoptNode(fresh.body), document.body);
  window.scrollTo(x, y);
  return true;
})(%1[0])
)js";

constexpr quint32 kUpdateWorld = QWebEngineScript::ApplicationWorld;

QString jsonString(const QString& text) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
}

}  // namespace

void PreviewPage::loadOwnPage(const QString& html) {
    ownLoadPending_ = true;
    // An address of its own, so relative links in the user's code don't resolve to a file.
    setHtml(html, QUrl("http://profile.invalid/"));
}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (isMainFrame && ownLoadPending_ && type != NavigationTypeLinkClicked) {
        ownLoadPending_ = false;
        return true;
    }
    // Frames in the user's code may show their own pages; the profile page stays put.
    if (!isMainFrame) return true;
    if (type == NavigationTypeLinkClicked) emit linkClicked(url);
    return false;
}

namespace {

class LinkCatcher : public QWebEnginePage {
  public:
    explicit LinkCatcher(PreviewPage* page) : QWebEnginePage(page->profile(), page), page_(page) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        emit page_->linkClicked(url);
        deleteLater();
        return false;
    }

  private:
    PreviewPage* page_;
};

}  // namespace

QWebEnginePage* PreviewPage::createWindow(WebWindowType) { return new LinkCatcher(this); }

PreviewHelper::PreviewHelper() {
    setWindowTitle("Profile Preview");
    resize(900, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Off the record: no cache, cookies or history on disk.
    auto* profile = new QWebEngineProfile(this);
    page_ = new PreviewPage(profile, this);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page_->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    view_ = new QWebEngineView(this);
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    connect(page_, &PreviewPage::linkClicked, this, [](const QUrl& url) {
        reply({ReplyKind::Link, 0, url.toEncoded().toStdString()});
    });
    layout->addWidget(view_);

    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool) {
        if (loaded_) return;
        loaded_ = true;
        if (pendingSeq_ != 0) {
            applyPage(pendingSeq_, pendingHtml_);
            pendingHtml_.clear();
            pendingSeq_ = 0;
        } else {
            reply({ReplyKind::Updated, loadingSeq_, {}});
        }
    });

    input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, &PreviewHelper::readInput);
}

PreviewHelper::~PreviewHelper() {
    // The page must go before its profile, which it was given as a parent-less reference.
    delete view_;
    delete page_;
}

void PreviewHelper::readInput() {
    char chunk[65536];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
        // The main program closed the pipe or ended: so does the preview.
        input_->setEnabled(false);
        QApplication::quit();
        return;
    }
    requests_.append({chunk, static_cast<std::size_t>(got)});
    for (Request request;;) {
        const ReadOutcome outcome = requests_.next(request);
        if (outcome == ReadOutcome::NeedMore) return;
        if (outcome == ReadOutcome::Message) {
            handle(request);
            continue;
        }
        std::fprintf(stderr, "quillbrook-preview: %s\n", requests_.problem().c_str());
        if (outcome == ReadOutcome::Broken) {
            // Nothing after a header that can't be read can be framed.
            input_->setEnabled(false);
            QApplication::exit(2);
            return;
        }
    }
}

void PreviewHelper::handle(const Request& request) {
    switch (request.command) {
        case Command::Page:
            showPage(request.id, QString::fromStdString(request.payload));
            break;
        case Command::Show:
            if (isMinimized()) showNormal();
            show();
            raise();
            activateWindow();
            break;
        case Command::Eval:
            page_->runJavaScript(QString::fromStdString(request.payload), kUpdateWorld,
                                 [id = request.id](const QVariant& v) {
                                     const QByteArray json =
                                         QJsonDocument(QJsonArray{QJsonValue::fromVariant(v)})
                                             .toJson(QJsonDocument::Compact);
                                     reply({ReplyKind::Result, id, json.toStdString()});
                                 });
            break;
    }
}

void PreviewHelper::showPage(int seq, const QString& html) {
    if (!started_) {
        started_ = true;
        loadingSeq_ = seq;
        page_->loadOwnPage(html);
    } else if (!loaded_) {
        pendingSeq_ = seq;
        pendingHtml_ = html;
    } else {
        applyPage(seq, html);
    }
}

void PreviewHelper::applyPage(int seq, const QString& html) {
    page_->runJavaScript(QString::fromLatin1(kReplaceDocument).arg(jsonString(html)), kUpdateWorld,
                         [seq](const QVariant&) {
                             reply({ReplyKind::Updated, seq, {}});
                         });
}

void PreviewHelper::reply(const Reply& message) {
    const std::string line = encodeReply(message);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace quillbrook::preview
