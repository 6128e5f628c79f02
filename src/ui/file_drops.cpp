/*
 * Routes a single dropped local file to a window's handler through one event filter installed on
 * the window and on each child it has at that moment. The filter claims drag enter, move and drop
 * only for a file the window wants, accepting them as a copy. On the drop it queues open, so the
 * handler runs after the drop event returns.
 */
#include "ui/file_drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <optional>

namespace quillbrook::ui {
namespace {

class FileDropFilter : public QObject {
  public:
    FileDropFilter(QWidget* window, std::function<bool(const QString&)> wanted,
                   std::function<void(const QString&)> open)
        : QObject(window), wanted_(std::move(wanted)), open_(std::move(open)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
            return QObject::eventFilter(watched, event);
        }
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<QString> path = wantedPath(drop->mimeData());
        if (!path) return false;  // anything else goes where it would have gone
        drop->setDropAction(Qt::CopyAction);
        // Accepting on DragEnter and DragMove is what lets the Drop itself reach the widget and so
        // this filter.
        drop->accept();
        if (type == QEvent::Drop) {
            // Queued with this filter as context; the filter is a child of the window, so the call
            // is dropped if the window is deleted first.
            QMetaObject::invokeMethod(
                this, [this, file = *path] { open_(file); }, Qt::QueuedConnection);
        }
        return true;
    }

  private:
    // The one local file the drag carries, when the window wants it.
    std::optional<QString> wantedPath(const QMimeData* mime) const {
        if (mime == nullptr || !mime->hasUrls()) return std::nullopt;
        const QList<QUrl> urls = mime->urls();
        // Two or more files, or a non-local URL, make the drag unwanted.
        if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
        const QString path = urls.first().toLocalFile();
        if (!wanted_(path)) return std::nullopt;
        return path;
    }

    std::function<bool(const QString&)> wanted_;
    std::function<void(const QString&)> open_;
};

}  // namespace

void acceptFileDrops(QWidget* window, std::function<bool(const QString& path)> wanted,
                     std::function<void(const QString& path)> open) {
    auto* filter = new FileDropFilter(window, std::move(wanted), std::move(open));
    window->setAcceptDrops(true);
    window->installEventFilter(filter);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace quillbrook::ui
