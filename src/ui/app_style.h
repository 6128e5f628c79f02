#pragma once

namespace quillbrook::ui {

// Sets the application's widget style: Qt's Fusion look, with combo box lists that drop down
// below the box as on the desktop the layouts were drawn for, and the compact 8-point dialog
// font the layouts were drawn for as the font of every window, menu and message box. Call it
// once, before the first window is made.
void useAppStyle();

}  // namespace quillbrook::ui
