#pragma once

#include <QWidget>

namespace quillbrook::ui {

// The keys every secondary window answers, whatever has the focus inside it: Escape closes
// it as its close button would; Enter clicks the focused button, or else the window's
// default button (QPushButton::setDefault) when it has one. A control that takes Enter itself
// (a multi-line box, a swatch row) keeps it.
void answerWindowKeys(QWidget* window);

}  // namespace quillbrook::ui
