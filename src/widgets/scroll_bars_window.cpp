/*
 * Builds the Scroll Bars window: four colour rows above a code box. Each row is a line edit with a
 * caption and a ColorSwatchPalette. Every field change calls generate, which copies the four texts
 * into ScrollBarFields and shows generateScrollBarCode's output. generate also runs once at
 * construction.
 */
#include "widgets/scroll_bars_window.h"

#include "style/color_swatch_palette.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "widgets/scroll_bar_code.h"

namespace quillbrook {

Form9::Form9(QWidget* parent) : QWidget(parent) {
    setObjectName("Form9");
    ui::setUpWindow(this, "Scroll Bars", 4410, 3885 + ui::kCopyRowTwips);

    struct Row {
        // A reference to the member pointer, so assigning row.field in the loop fills Text1 to
        // Text4 themselves.
        QLineEdit*& field;
        const char* name;
        const char* caption;
    };
    const Row rows[] = {{Text1, "Text1", "Track Color"},
                        {Text2, "Text2", "Outline Color"},
                        {Text3, "Text3", "Face Color"},
                        {Text4, "Text4", "Arrow Color"}};
    // Fields at 1320 put each swatch row at 2640; the rows stand 360 twips apart.
    for (int i = 0; i < 4; ++i) {
        const Row& row = rows[i];
        // Row 0 sits at 360 and row 3 at 360 + 360 * 3 = 1440.
        const int top = 360 + 360 * i;
        row.field = ui::addLineEdit(this, row.name, 1320, top, 1215, 285);
        // The number is the row's first swatch button: 2, 14, 26, 38, so row 3's swatch 11 is
        // Command49.
        palettes[i] = new ColorSwatchPalette(row.field, 2 + 12 * i, row.caption);
        ui::addFieldLabel(this, row.caption, row.field, 120, 1200);
        connect(row.field, &QLineEdit::textChanged, this, &Form9::generate);
    }
    Text5 = ui::addCodeBox(this, "Text5", 120, 1920, 4170, 1845);
    ui::addCopyButton(this, Text5, 3885);
    generate();
}

void Form9::generate() {
    ScrollBarFields f;
    f.Text1 = Text1->text().toStdString();
    f.Text2 = Text2->text().toStdString();
    f.Text3 = Text3->text().toStdString();
    f.Text4 = Text4->text().toStdString();
    Text5->setPlainText(QString::fromStdString(generateScrollBarCode(f)));
}

}  // namespace quillbrook
