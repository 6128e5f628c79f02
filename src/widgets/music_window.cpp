/*
 * Builds the Add Music window. It has a URL field and three tick boxes, whose captions come from
 * the musicFields table. Each one is wired to generate, which reads every field back through
 * ui::readFields and replaces the code box's text with generateMusicCode's output. generate also
 * runs once at the end of the constructor, so the box holds code before any input.
 */
#include "widgets/music_window.h"

#include "ui/code_box.h"
#include "ui/field_controls.h"
#include "widgets/snippet_code.h"
#include "widgets/widget_fields.h"

namespace quillbrook {

Form5::Form5(QWidget* parent) : QWidget(parent) {
    setObjectName("Form5");
    ui::setUpWindow(this, "Add Music", 4440, 2565);

    const FieldTable<MusicFields> fields = musicFields();
    auto caption = [&](const char* name) {
        return QString::fromUtf8(fieldNamed(fields, name).caption);
    };
    Text1 = ui::addLineEdit(this, "Text1", 1200, 120, 3120, 285);
    ui::addCaption(this, caption("Text1"), Text1, {120, 1020});
    Check1 = ui::addCheckBox(this, "Check1", caption("Check1"), 120, 540, 1335, 255);
    Check2 = ui::addCheckBox(this, "Check2", caption("Check2"), 1560, 540, 1095, 255);
    Check3 = ui::addCheckBox(this, "Check3", caption("Check3"), 2760, 540, 1215, 255);
    Text2 = ui::addCodeBox(this, "Text2", 120, 960, 4200, 1485);

    connect(Text1, &QLineEdit::textChanged, this, &Form5::generate);
    for (QCheckBox* box : {Check1, Check2, Check3}) {
        connect(box, &QCheckBox::stateChanged, this, &Form5::generate);
    }
    generate();
}

// Rebuilds from all fields at once, not just the one that changed, so a tick cleared again gives
// back the earlier text.
void Form5::generate() {
    Text2->setPlainText(
        QString::fromStdString(generateMusicCode(ui::readFields(this, musicFields()))));
}

}  // namespace quillbrook
