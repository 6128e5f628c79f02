/*
 * Keeps a window's page kind as a dynamic property and shows it in a small label placed left of
 * the window's Copy buttons. showPageKind stores the kind and builds the label on its first call
 * from the copy row's rectangle; later calls only update its text and accessible name.
 */
#include "ui/page_line.h"

#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

namespace quillbrook::ui {
namespace {

constexpr const char* kPageKindProperty = "quillbrookPageKind";

// The row of the Copy Code buttons, from the first button in it (Re-Generate stands there too).
QRect copyRow(const QWidget* window) {
    const QList<QPushButton*> buttons =
        window->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    QRect row;
    for (const QPushButton* button : buttons) {
        // Only direct-child buttons whose names start with "Copy" set the row at first.
        if (!button->objectName().startsWith("Copy")) continue;
        row = row.isNull() ? button->geometry() : row.united(button->geometry());
    }
    for (const QPushButton* button : buttons) {
        const QRect at = button->geometry();
        // Any button overlapping the row vertically joins it, so the row spans every button
        // standing level with the copy buttons.
        if (!row.isNull() && at.top() < row.bottom() && at.bottom() > row.top())
            row = row.united(at);
    }
    return row;
}

}  // namespace

PageKind pageKindOf(const QWidget* window) {
    const QVariant kind = window->property(kPageKindProperty);
    return kind.isValid() ? static_cast<PageKind>(kind.toInt()) : PageKind::Classic;
}

QString pageLineText(PageKind kind) {
    if (kind == PageKind::Today) return "For today's profile page: paste it in About Me";
    return "For the 2006 profile page";
}

void showPageKind(QWidget* window, PageKind kind) {
    window->setProperty(kPageKindProperty, static_cast<int>(kind));
    auto* line = window->findChild<QLabel*>("PageLine", Qt::FindDirectChildrenOnly);
    if (line == nullptr) {
        const QRect row = copyRow(window);
        // With no Copy button the kind is still stored, but no line is made.
        if (row.isNull()) return;
        line = new QLabel(window);
        line->setObjectName("PageLine");
        line->setWordWrap(true);
        QFont small = line->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        line->setFont(small);
        // From the window's left margin to just before the first button, at the row's height.
        const int left = 8;
        line->setGeometry(left, row.top() - 4, std::max(row.left() - left - 8, 40),
                          row.height() + 8);
        line->show();
    }
    line->setText(pageLineText(kind));
    line->setAccessibleName(line->text());
}

}  // namespace quillbrook::ui
