/*
 * Builds the "Scroll Bars" window: four colour rows, each a line edit with a swatch palette and a
 * caption, above an output box and a readability note. Each text change runs generate, which reads
 * the rows into ScrollBarFields, writes the style code and has the note show the pairs
 * scrollBarContrast reports. The constructor runs generate last, once the note it uses exists.
 */
#include "addons/scroll_bars_window.h"

#include "addons/addon_contrast.h"
#include "addons/addon_fields.h"
#include "addons/scroll_bar_code.h"
#include "ui/code_box.h"
#include "ui/colour_swatch_palette.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"
#include "ui/readability_note.h"

namespace quillbrook {

Form9::Form9(QWidget* parent) : QWidget(parent) {
    setObjectName("Form9");
    // The note grows the window by a row under "Copy Code"; it takes two lines here.
    ui::setUpWindow(this, "Scroll Bars", 4410, 3885 + ui::kCopyRowTwips + ui::noteRowTwips(2));

    QLineEdit** rows[] = {&Text1, &Text2, &Text3, &Text4};
    // Fields at 1320 put each swatch row at 2640; the rows stand 360 twips apart.
    for (int i = 0; i < 4; ++i) {
        const Field& field = scrollBarFields()[i];
        const QString caption = ui::captionOf(field);
        const int top = 360 + 360 * i;
        QLineEdit* edit = *rows[i] =
            ui::addLineEdit(this, std::string(field.name).c_str(), 1320, top, 1215, 285);
        // The second argument steps by 12 per row (2, 14, 26, 38), matching the header's
        // Command2..Command49 run of buttons.
        palettes[i] = new ColourSwatchPalette(edit, 2 + 12 * i, caption);
        ui::addCaption(this, caption, edit, {120, 1200});
        connect(edit, &QLineEdit::textChanged, this, &Form9::generate);
    }
    Text5 = ui::addCodeBox(this, "Text5", 120, 1920, 4170, 1845);
    ui::addCopyButton(this, Text5, 3885);
    readabilityNote = new ui::ReadabilityNote(this, 3885 + ui::kCopyRowTwips, 2);
    generate();
}

void Form9::generate() {
    const ScrollBarFields fields = ui::readFields(this, scrollBarFields());
    Text5->setPlainText(QString::fromStdString(generateScrollBarCode(fields)));
    readabilityNote->showPairs(scrollBarContrast(fields));
}

}  // namespace quillbrook
