/*
 * Builds a button that copies a code box's text to the clipboard. It is right-aligned under the
 * box and shows "Copied" until a single-shot timer puts the caption back.
 */
#include "ui/copy_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include "ui/code_box.h"
#include "ui/controls.h"

namespace quillbrook::ui {

QPushButton* addCopyButton(QWidget* parent, const CodeBox* box, int top) {
    const QString caption = QStringLiteral("Copy Code");
    constexpr int kWidth = 1215;
    // The box's right edge in twips: right() is the last pixel, hence +1. A box ending at pixel
    // 407 gives 6120, so the button's left is 4905, which px() maps to 327, ending at pixel 408.
    const int right = (box->geometry().right() + 1) * 15;
    QPushButton* button = addButton(parent, ("Copy" + box->objectName()).toLatin1().constData(),
                                    caption, right - kWidth, top, kWidth, 375);
    button->setToolTip(QStringLiteral("Puts the whole code on the clipboard"));

    // One timer per button, so a second copy within the moment starts the moment afresh.
    auto* restore = new QTimer(button);
    restore->setSingleShot(true);
    restore->setInterval(kCopiedShownMs);
    QObject::connect(restore, &QTimer::timeout, button,
                     [button, caption] { button->setText(caption); });
    QObject::connect(button, &QPushButton::clicked, button, [button, box, restore] {
        QGuiApplication::clipboard()->setText(box->toPlainText());
        button->setText(QStringLiteral("Copied"));
        restore->start();
    });
    return button;
}

}  // namespace quillbrook::ui
