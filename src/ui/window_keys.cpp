/*
 * Gives windows Escape to close and Enter to press through one shared key filter, made on first
 * use and parented to the application. The filter looks at key presses that reach the window
 * itself. It presses the focused push or tool button, or else the window's first visible, enabled
 * default button.
 */
#include "ui/window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace quillbrook::ui {
namespace {

QPushButton* defaultButton(QWidget* window) {
    for (auto* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
    }
    return nullptr;
}

// Sees the keys that no control inside the window took.
class WindowKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* window = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier other than the keypad one passes the key on, so keypad Enter still counts
        // while Ctrl+Enter does not.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        if (key->key() == Qt::Key_Escape) {
            window->close();
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        // Check boxes and options change with Space; Enter on one goes to the default button.
        const bool pressable = qobject_cast<QPushButton*>(focused) != nullptr ||
                               (focused != nullptr && focused->inherits("QToolButton"));
        QAbstractButton* target =
            pressable && focused->window() == window ? focused : defaultButton(window);
        if (target == nullptr) return false;
        target->click();
        return true;
    }
};

}  // namespace

void answerWindowKeys(QWidget* window) {
    static QPointer<WindowKeys> keys;
    if (keys.isNull()) keys = new WindowKeys(qApp);
    window->installEventFilter(keys);
}

}  // namespace quillbrook::ui
