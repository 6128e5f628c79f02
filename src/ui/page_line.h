#pragma once

#include <QWidget>

#include "common/page_kind.h"

namespace quillbrook::ui {

// The kind of profile page a window's code is for, kept on the window (the 2006 page until
// told otherwise).
PageKind pageKindOf(const QWidget* window);

// Sets it and says so in the window's page line, a label "PageLine" in the row of its Copy
// Code buttons, left of them; the line is made the first time. On today's page it also says
// where the code goes there.
void showPageKind(QWidget* window, PageKind kind);

// The text of the page line for a kind.
QString pageLineText(PageKind kind);

}  // namespace quillbrook::ui
