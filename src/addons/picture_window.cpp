/*
 * Builds the "Add Image" window: four captioned text boxes, one note for the two size boxes, and
 * the output box. Each text change runs generate, which reads the boxes into PictureFields and
 * writes the image code. The constructor never calls generate, so the box stays empty until the
 * first edit.
 */
#include "addons/picture_window.h"

#include "addons/addon_fields.h"
#include "addons/snippet_code.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"

namespace quillbrook {

Form7::Form7(QWidget* parent) : QWidget(parent) {
    setObjectName("Form7");
    ui::setUpWindow(this, "Add Image", 4680, 3195 + ui::kCopyRowTwips);

    constexpr int kLabelLeft = 120, kLabelWidth = 1020, kFieldLeft = 1200;
    const FieldTable<PictureFields> fields = pictureFields();
    // Each row is a 285-high line edit starting at 1200, with its caption in the 1020 twips from
    // 120 before it.
    auto row = [&](const char* name, int top, int width) {
        QLineEdit* edit = ui::addLineEdit(this, name, kFieldLeft, top, width, 285);
        ui::addCaption(this, ui::captionOf(fields, name), edit, {kLabelLeft, kLabelWidth});
        return edit;
    };
    Text1 = row("Text1", 120, 3360);
    Text2 = row("Text2", 480, 615);
    Text3 = row("Text3", 840, 615);
    // One note for both size boxes, level with the gap between them.
    QLabel* note =
        ui::addCaption(this, "Leave blank for origional size", nullptr, {1920, 2700, 480, 645});
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note->setWordWrap(true);
    Text4 = row("Text4", 1200, 3360);
    Text5 = ui::addCodeBox(this, "Text5", 120, 1920, 4440, 1155);
    ui::addCopyButton(this, Text5, 3195);
    ui::addCaption(this, "Code :", Text5, {120, 1215, 1620});

    for (QLineEdit* field : {Text1, Text2, Text3, Text4}) {
        connect(field, &QLineEdit::textChanged, this, &Form7::generate);
    }
}

void Form7::generate() {
    Text5->setPlainText(
        QString::fromStdString(generatePictureCode(ui::readFields(this, pictureFields()))));
}

}  // namespace quillbrook
