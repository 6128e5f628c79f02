#pragma once

#include <QPlainTextEdit>
#include <QString>

// Output boxes hold generated code: often one long line that is replaced on every keystroke.
namespace quillbrook::ui {

// Gives the box a document whose layout lays a replaced line out once instead of twice.
void speedUpLongLines(QPlainTextEdit* box);

// Replaces the box's whole text with one layout of the new text; the box's own setPlainText
// would first lay out the old text as well, only to select it for removal.
void replaceCode(QPlainTextEdit* box, const QString& code);

}  // namespace quillbrook::ui
