#pragma once

#include <QFont>

namespace quillbrook::ui {

// Sets the application's widget style: Qt's Fusion look, with combo box lists that drop down
// below the box as on the desktop the layouts were drawn for. Call it once, before the first
// window is made.
// Also makes the compact 8-point dialog font the layouts were drawn for the font of the whole
// program, menus and message boxes included (one font family loaded, not two).
void useAppStyle();

// The compact dialog font, based on base (wider fonts clip the drawn captions).
QFont dialogFont(const QFont& base);

}  // namespace quillbrook::ui
