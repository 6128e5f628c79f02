#pragma once

class QFont;

namespace quillbrook::ui {

// Sets the application's widget style: Qt's Fusion look, with combo box lists that drop down
// below the box as on the desktop the layouts were drawn for, and the compact 8-point dialog
// font the layouts were drawn for as the font of every window, menu and message box. Call it
// once, before the first window is made.
void useAppStyle();

// Whether a font draws as the one the layouts were measured with (8-point Liberation Sans):
// then every caption fits as drawn.
bool isLayoutFont(const QFont& font);

}  // namespace quillbrook::ui
