#pragma once

#include <QLabel>
#include <vector>

#include "common/contrast.h"

namespace quillbrook::ui {

// The row a window grows at its foot for its readability note: room for one line of text, or
// two in a window too narrow for the longest note on one.
constexpr int noteRowTwips(int lines) { return 120 + 225 * lines; }

// The note under a window's colour fields while a pair of them is hard to read: hidden while
// every pair reads well, else the first pair below its measure (all of them in its tooltip).
// It only informs: it takes no focus and changes no code. Assistive tools see it as an alert
// named by its text, announced when it appears or its text changes.
class ReadabilityNote : public QLabel {
    Q_OBJECT
  public:
    // Named "readabilityNote", in the window's own font, across the window's width in the row
    // that starts at top (twips).
    ReadabilityNote(QWidget* window, int top, int lines);

    void showPairs(const std::vector<ColourOnColour>& poor);

  signals:
    // With the alert to assistive tools: the note appeared, or its text changed while shown.
    void announced(const QString& text);
};

}  // namespace quillbrook::ui
