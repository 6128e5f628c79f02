/*
 * Shows a label naming the first poor colour pair and lists every pair in its tooltip. A factory
 * exposes it to assistive tools with the AlertMessage role, and showPairs hides it on an empty
 * list and raises an alert only when it appears or its first line changes.
 */
#include "ui/readability_note.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/controls.h"

namespace quillbrook::ui {
namespace {

QAccessibleInterface* accessibleNote(const QString&, QObject* object) {
    if (auto* note = qobject_cast<ReadabilityNote*>(object)) {
        return new QAccessibleWidget(note, QAccessible::AlertMessage);
    }
    return nullptr;
}

}  // namespace

ReadabilityNote::ReadabilityNote(QWidget* window, int top, int lines) : QLabel(window) {
    // A function-local static, so the factory is installed once however many notes are made.
    static const bool accessible = (QAccessible::installFactory(accessibleNote), true);
    Q_UNUSED(accessible);
    setObjectName("readabilityNote");
    setTextFormat(Qt::PlainText);
    setWordWrap(lines > 1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 120-twip margins on each side, from the window's width at construction; a 400-pixel window
    // gives a width of 5760 twips.
    place(this, 120, top, window->width() * 15 - 240, 225 * lines);
    hide();
}

void ReadabilityNote::showPairs(const std::vector<ColourOnColour>& poor) {
    if (poor.empty()) {
        hide();
        return;
    }
    const QString line = QString::fromStdString(readabilityNote(poor.front()));
    QStringList all;
    for (const ColourOnColour& pair : poor) all << QString::fromStdString(readabilityNote(pair));
    const bool news = isHidden() || text() != line;
    setText(line);
    setToolTip(all.join('\n'));
    setAccessibleName(line);
    setAccessibleDescription(all.size() > 1 ? all.join('\n') : QString());
    show();
    if (news) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        emit announced(line);
    }
}

}  // namespace quillbrook::ui
