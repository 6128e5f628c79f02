#include "addons/cursor_window.h"

#include <QTextLayout>
#include <algorithm>

#include "addons/addon_fields.h"
#include "addons/cursor_code.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"

namespace quillbrook {
namespace {

// Where, in the window, the run of spaces inside `around` (a word, the spaces, a word) falls
// once the label has wrapped its text; null when the run is not on one line.
QRect spaceRunRect(const QLabel* label, const QString& around) {
    const QString text = label->text();
    const int at = text.indexOf(around);
    if (at < 0) return {};
    const int first = at + around.indexOf(' ');
    const int last = at + around.lastIndexOf(' ') + 1;

    QTextLayout layout(text, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Line by line as the label paints itself.
    const int width = label->contentsRect().width();
    const qreal leading = QFontMetricsF(label->font()).leading();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();

    const QTextLine line = layout.lineForTextPosition(first);
    if (!line.isValid() || last > line.textStart() + line.textLength()) return {};
    const qreal left = line.cursorToX(first);
    const qreal right = line.cursorToX(last);
    const QRectF run(left, line.y(), right - left, line.height());
    return run.toRect().translated(label->geometry().topLeft() + label->contentsRect().topLeft());
}

}  // namespace

Form6::Form6(QWidget* parent) : QWidget(parent) {
    setObjectName("Form6");
    ui::setUpWindow(this, "Cursor", 6240, 3195);

    Label1 = ui::addLabel(this, "Label1", QString::fromStdString(cursorInstruction()), 120, 120,
                          6015, 1335);
    Label1->setWordWrap(true);
    QFont font;
    // Faces of about the same width first, so the text wraps much as it was laid out.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                      "Nimbus Sans", "Helvetica"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    Label1->setFont(font);

    Text2 = ui::addCodeBox(this, "Text2", 120, 1560, 6015, 1095);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2 = ui::addLabel(this, "Label2", "* Code does not work in Netscape", 120, 2760, 2655, 255);
    ui::widenToFit(Label2);
    // Right of the note, in room the window already has.
    ui::addCopyButton(this, Text2, 2760);

    // A wider face needs more lines: let the instruction take them, short of the output box.
    const int needed = Label1->heightForWidth(Label1->width());
    Label1->resize(Label1->width(),
                   std::clamp(needed, Label1->height(), Text2->y() - Label1->y() - 1));

    // Created after the label so that it sits on top of it, in the run of spaces the
    // instruction leaves for it; where that run falls depends on the face the system has.
    Text1 = ui::addLineEdit(this, "Text1", 600, 720, 375, 285);
    if (const QRect gap = spaceRunRect(Label1, "here       then"); !gap.isNull()) {
        Text1->move(gap.center() - QPoint(Text1->width() / 2, Text1->height() / 2));
    }
    // The instruction is the box's caption; assistive tools get the short name.
    Label1->setBuddy(Text1);
    Text1->setAccessibleName(ui::captionOf(cursorFields(), "Text1"));

    setTabOrder(Text1, Text2);
    Text1->setFocus();
    connect(Text1, &QLineEdit::textChanged, this, &Form6::Text1Change);
}

void Form6::Text1Change() {
    Text2->setPlainText(QString::fromStdString(generateCursorCode(Text1->text().toStdString())));
}

}  // namespace quillbrook
