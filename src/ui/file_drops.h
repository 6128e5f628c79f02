#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace quillbrook::ui {

// Lets window take one file dropped on it from a file manager, wherever it lands: also on the
// window's fields, which would otherwise take the file's path as text. wanted(path) tells
// whether the window takes that file; open(path) runs once the drop is over, so a message it
// shows does not hold up the program the file came from. Children added later are not
// covered: call this once the window is built.
void acceptFileDrops(QWidget* window, std::function<bool(const QString& path)> wanted,
                     std::function<void(const QString& path)> open);

}  // namespace quillbrook::ui
