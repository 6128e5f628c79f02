#pragma once

#include <QPushButton>

namespace quillbrook::ui {

class CodeBox;

// Room a window adds at its bottom for its "Copy Code" buttons (twips).
constexpr int kCopyRowTwips = 495;
// How long the button says "Copied" after a copy.
constexpr int kCopiedShownMs = 1500;

// A "Copy Code" button, 1215 by 375 twips, whose right edge lines up with box's: a click puts
// the box's whole text on the clipboard exactly as the box holds it (CR LF stays CR LF) and
// the button says "Copied" for a moment. Named "Copy" and the box's name ("CopyText2").
QPushButton* addCopyButton(QWidget* parent, const CodeBox* box, int top);

}  // namespace quillbrook::ui
