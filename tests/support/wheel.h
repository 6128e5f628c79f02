#pragma once

#include <qtestspontaneevent.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace quillbrook::testing {

// Turns the mouse wheel by notches (positive: away from the user) over widget, as the window
// system delivers it: to the window, which hands it to the widget under the pointer and on to
// its parents while none takes it, giving the focus to one that takes it by wheel.
inline void turnWheel(QWidget* widget, int notches) {
    QWidget* window = widget->window();
    const QPoint centre = widget->rect().center();
    QWheelEvent event(widget->mapTo(window, centre), widget->mapToGlobal(centre), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Only events from the window system travel on to the parents; sendEvent() would mark it
    // as the program's own.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(window->windowHandle(), &event);
}

}  // namespace quillbrook::testing
