/*
 * Builds the "Add Music" window: a URL box, three check boxes and an output box. Each edit or tick
 * reruns generate, which reads the controls back into MusicFields through the field table and
 * writes the embed code into the output box. The constructor runs generate once at the end, so the
 * box holds the bare tag before anything is typed.
 */
#include "addons/music_window.h"

#include "addons/addon_fields.h"
#include "addons/snippet_code.h"
#include "ui/code_box.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"

namespace quillbrook {

Form5::Form5(QWidget* parent) : QWidget(parent) {
    setObjectName("Form5");
    ui::setUpWindow(this, "Add Music", 4440, 2565 + ui::kCopyRowTwips);

    const FieldTable<MusicFields> fields = musicFields();
    Text1 = ui::addLineEdit(this, "Text1", 1200, 120, 3120, 285);
    // The caption takes the 1020 twips from 120, ending just short of the box at 1200.
    ui::addCaption(this, ui::captionOf(fields, "Text1"), Text1, {120, 1020});
    Check1 = ui::addCheckBox(this, "Check1", ui::captionOf(fields, "Check1"), 120, 540, 1335, 255);
    Check2 = ui::addCheckBox(this, "Check2", ui::captionOf(fields, "Check2"), 1560, 540, 1095, 255);
    Check3 = ui::addCheckBox(this, "Check3", ui::captionOf(fields, "Check3"), 2760, 540, 1215, 255);
    Text2 = ui::addCodeBox(this, "Text2", 120, 960, 4200, 1485);
    ui::addCopyButton(this, Text2, 2565);

    connect(Text1, &QLineEdit::textChanged, this, &Form5::generate);
    for (QCheckBox* box : {Check1, Check2, Check3}) {
        connect(box, &QCheckBox::stateChanged, this, &Form5::generate);
    }
    generate();
}

void Form5::generate() {
    Text2->setPlainText(
        QString::fromStdString(generateMusicCode(ui::readFields(this, musicFields()))));
}

}  // namespace quillbrook
