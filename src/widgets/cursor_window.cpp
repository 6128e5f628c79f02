#include "widgets/cursor_window.h"

#include "app/controls.h"
#include "widgets/cursor_code.h"

namespace quillbrook {

Form6::Form6(QWidget* parent) : QWidget(parent) {
    setObjectName("Form6");
    ui::setUpWindow(this, "Cursor", 6240, 3195);

    Label1 = ui::addLabel(this, "Label1", QString::fromStdString(cursorInstruction()), 120, 120,
                          6015, 1335);
    Label1->setWordWrap(true);
    QFont font("MS Sans Serif", 12);
    font.setStyleHint(QFont::SansSerif);  // stands in where that face is missing
    Label1->setFont(font);

    // Created after the label so that it sits on top of the gap left in the instruction.
    Text1 = ui::addLineEdit(this, "Text1", 600, 720, 375, 285);
    Label1->setBuddy(Text1);

    Text2 = ui::addTextBox(this, "Text2", 120, 1560, 6015, 1095);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2 = ui::addLabel(this, "Label2", "* Code does not work in Netscape", 120, 2760, 2655, 255);

    setTabOrder(Text1, Text2);
    Text1->setFocus();
    connect(Text1, &QLineEdit::textChanged, this, &Form6::Text1Change);
}

void Form6::Text1Change() {
    Text2->setPlainText(QString::fromStdString(generateCursorCode(Text1->text().toStdString())));
}

}  // namespace quillbrook
