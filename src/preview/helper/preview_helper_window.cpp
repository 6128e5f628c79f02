#include "preview/helper/preview_helper_window.h"

#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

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

// The preview's size and place between runs (QSettings' own format, which also checks that a
// place is still on a screen).
constexpr const char* kGeometryKey = "preview/geometry";
// Room left between the main window and the preview beside it.
constexpr int kGapPixels = 8;
constexpr int kNarrowestBeside = 480;

// Wayland leaves the placing of windows to the compositor; a program can't set or know it.
bool windowSystemPlaces() { return QGuiApplication::platformName().startsWith("wayland"); }

// A page with a doctype is shown in standards mode, one without in quirks mode.
bool hasDoctype(const QString& html) {
    return html.trimmed().startsWith("<!DOCTYPE", Qt::CaseInsensitive);
}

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
    // Showing or updating the preview leaves the keyboard with the window the user types in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(900, 760);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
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
            // The newest page, swapped in or, of the other mode, loaded whole.
            const int seq = std::exchange(pendingSeq_, 0);
            showPage(seq, std::exchange(pendingHtml_, QString()));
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
        rememberPlace();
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
            if (!shownBefore_) placeFirstTime();
            if (isMinimized()) showNormal();
            show();
            raise();  // to the front, but not active: no activateWindow()
            shownBefore_ = true;
            break;
        case Command::Place:
            if (const std::optional<WindowPlace> place = readPlace(request.payload)) {
                mainWindow_ = place;
            }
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

void PreviewHelper::placeFirstTime() {
    const QSettings settings;
    if (settings.contains(kGeometryKey) &&
        restoreGeometry(settings.value(kGeometryKey).toByteArray()))
        return;
    if (!mainWindow_ || windowSystemPlaces()) return;
    const QRect main(mainWindow_->left, mainWindow_->top, mainWindow_->width, mainWindow_->height);
    QScreen* screen = QGuiApplication::screenAt(main.center());
    if (screen == nullptr) return;
    // Narrower or shorter than it would be, it still fits beside the main window; too narrow to
    // read, it is left where the window system puts new windows.
    const QRect room = screen->availableGeometry();
    const QPoint at(main.right() + 1 + kGapPixels, std::max(main.top(), room.top()));
    const int roomRight = room.right() - at.x() + 1;
    if (roomRight < kNarrowestBeside || !room.contains(at)) return;
    resize(std::min(width(), roomRight), std::min(height(), room.bottom() - at.y() + 1));
    move(at);
}

void PreviewHelper::rememberPlace() {
    if (!shownBefore_) return;
    QSettings().setValue(kGeometryKey, saveGeometry());
}

void PreviewHelper::closeEvent(QCloseEvent* event) {
    rememberPlace();
    QWidget::closeEvent(event);
}

void PreviewHelper::showPage(int seq, const QString& html) {
    // A document keeps the mode it was parsed in: a page of the other mode (the other kind of
    // profile page) is loaded whole, or today's page would stay in the quirks of the 2006 one.
    const bool standards = hasDoctype(html);
    if (!started_ || (loaded_ && standards != standards_)) {
        started_ = true;
        loaded_ = false;
        standards_ = standards;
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
