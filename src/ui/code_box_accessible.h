#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace quillbrook::ui {

// The accessibility factory for code boxes: screen readers and other assistive tools see a
// code box's text, selection and cursor as they see those of a plain text box. Returns null
// for any other object.
QAccessibleInterface* accessibleCodeBox(const QString& className, QObject* object);

}  // namespace quillbrook::ui
