/*
 * Builds the Add Image window. Four line edits (image address, height, width, link) each call
 * generate whenever their text changes. generate copies the four texts into PictureFields and
 * shows generatePictureCode's output in the code box. Nothing is generated at construction, so the
 * box stays empty until the first edit.
 */
#include "widgets/picture_window.h"

#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "widgets/snippet_code.h"

namespace quillbrook {

Form7::Form7(QWidget* parent) : QWidget(parent) {
    setObjectName("Form7");
    ui::setUpWindow(this, "Add Image", 4680, 3195 + ui::kCopyRowTwips);

    constexpr int kLabelLeft = 120, kLabelWidth = 1020, kFieldLeft = 1200;
    Text1 = ui::addLineEdit(this, "Text1", kFieldLeft, 120, 3360, 285);
    ui::addFieldLabel(this, "Image URL", Text1, kLabelLeft, kLabelWidth);
    Text2 = ui::addLineEdit(this, "Text2", kFieldLeft, 480, 615, 285);
    ui::addFieldLabel(this, "Height", Text2, kLabelLeft, kLabelWidth);
    Text3 = ui::addLineEdit(this, "Text3", kFieldLeft, 840, 615, 285);
    ui::addFieldLabel(this, "Width", Text3, kLabelLeft, kLabelWidth);
    // One note for both size boxes, level with the gap between them.
    const QString noteText = "Leave blank for origional size";
    // The object name is "label:" plus the text, the form the tests use to find labels.
    QLabel* note = ui::addLabel(this, ("label:" + noteText).toLatin1().constData(), noteText, 1920,
                                480, 2700, 645);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note->setWordWrap(true);
    Text4 = ui::addLineEdit(this, "Text4", kFieldLeft, 1200, 3360, 285);
    ui::addFieldLabel(this, "Link", Text4, kLabelLeft, kLabelWidth);
    Text5 = ui::addCodeBox(this, "Text5", 120, 1920, 4440, 1155);
    // 3195 is the drawn height given to setUpWindow before the copy row is added to it.
    ui::addCopyButton(this, Text5, 3195);
    ui::captionFor(ui::addLabel(this, "", "Code :", 120, 1620, 1215, 255), Text5);

    // No generate call follows, so Text5 stays empty until one of these fields changes.
    for (QLineEdit* field : {Text1, Text2, Text3, Text4}) {
        connect(field, &QLineEdit::textChanged, this, &Form7::generate);
    }
}

void Form7::generate() {
    PictureFields f;
    f.Text1 = Text1->text().toStdString();
    f.Text2 = Text2->text().toStdString();
    f.Text3 = Text3->text().toStdString();
    f.Text4 = Text4->text().toStdString();
    Text5->setPlainText(QString::fromStdString(generatePictureCode(f)));
}

}  // namespace quillbrook
