#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace quillbrook::testing {

// Drags one local file over target and drops it there, as a file manager does (offering the
// file's address as text too), then lets the window act on it. False when target refused
// the drag, in which case nothing is dropped.
inline bool dropFile(QWidget* target, const QString& path) {
    QMimeData mime;
    const QUrl url = QUrl::fromLocalFile(path);
    mime.setUrls({url});
    mime.setText(url.toString());
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

}  // namespace quillbrook::testing
