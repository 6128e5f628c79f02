/*
 * Builds the Tables window: eight rows of line edits and combo boxes above a code box, covering
 * background colour, opacity, image address, position, tiling and border. Two of the rows carry
 * swatch palettes. Every field edit, typed combo text or list choice calls generate. generate
 * copies all eight values into TableFields and shows generateTableCode's output. It also runs once
 * at construction.
 */
#include "widgets/tables_window.h"

#include "style/color_swatch_palette.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "widgets/table_code.h"

namespace quillbrook {
namespace {

// The combo lists, in the order the tests expect; kBorderStyles keeps its mixed case as written.
const QStringList kPositions = {"Top Left",    "Top Center",    "Top Right",
                                "Center Left", "Center Center", "Center Right",
                                "Bottom Left", "Bottom Center", "Bottom Right"};
const QStringList kTilings = {"no-repeat", "repeat-x", "repeat-y", "repeat"};
const QStringList kBorderStyles = {"none",   "solid", "dotted", "dashed", "double",
                                   "Groove", "Ridge", "Inset",  "OutSet"};

// Rows stand 360 twips apart, captions at the left, fields from 2400 (which puts the swatch
// rows at 3720, right of their 1215-wide fields).
constexpr int kLabelLeft = 120, kLabelWidth = 2220, kFieldLeft = 2400;
// Row 1 is 480 twips from the top; row 9 is 480 + 360 * 8 = 3360.
constexpr int rowTop(int row) { return 480 + 360 * (row - 1); }

}  // namespace

Form8::Form8(QWidget* parent) : QWidget(parent) {
    setObjectName("Form8");
    ui::setUpWindow(this, "Tables", 6240, 6000 + ui::kCopyRowTwips);

    auto caption = [this](const char* text, QWidget* field) {
        ui::addFieldLabel(this, text, field, kLabelLeft, kLabelWidth);
    };
    // Unit labels sit 30 twips below their row's top, 675 = 615 + 60 right of the field's left,
    // and are named "label:" plus the text.
    auto unit = [this](const QString& text, int left, int row) {
        ui::addLabel(this, ("label:" + text).toLatin1().constData(), text, left, rowTop(row) + 30,
                     375, 255);
    };

    BGC = ui::addLineEdit(this, "BGC", kFieldLeft, rowTop(1), 1215, 285);
    // Background swatch buttons start at number 2, border swatches at 14, so border swatch 11 is
    // Command25.
    backgroundSwatches = new ColorSwatchPalette(BGC, 2, "Background Color");
    caption("Background Color", BGC);

    Text1 = ui::addLineEdit(this, "Text1", kFieldLeft, rowTop(2), 615, 285);
    caption("Opacity", Text1);
    unit("%", kFieldLeft + 675, 2);

    Text3 = ui::addLineEdit(this, "Text3", kFieldLeft, rowTop(3), 3720, 285);
    caption("Background Image URL", Text3);

    Combo2 = ui::addCombo(this, "Combo2", kPositions, "Top Left", kFieldLeft, rowTop(4), 1815, 315);
    caption("Background Image Position", Combo2);

    Combo3 = ui::addCombo(this, "Combo3", kTilings, "no-repeat", kFieldLeft, rowTop(5), 1815, 315);
    caption("Image Tiled", Combo3);

    Text2 = ui::addLineEdit(this, "Text2", kFieldLeft, rowTop(6), 1215, 285);
    borderSwatches = new ColorSwatchPalette(Text2, 14, "Border Color");
    caption("Border Color", Text2);

    // Starts with empty text, so no border style is chosen until one is picked or typed.
    Combo1 = ui::addCombo(this, "Combo1", kBorderStyles, "", kFieldLeft, rowTop(7), 1815, 315);
    caption("Border Style", Combo1);

    Text5 = ui::addLineEdit(this, "Text5", kFieldLeft, rowTop(8), 615, 285);
    caption("Border Thickness", Text5);
    unit("px", kFieldLeft + 675, 8);

    // The box starts at 3360 + 120 = 3480 and is 6000 - 3360 - 240 = 2400 high, ending 120 twips
    // above the drawn bottom.
    Text4 = ui::addCodeBox(this, "Text4", 120, rowTop(9) + 120, 6000, 6000 - rowTop(9) - 240);
    ui::addCopyButton(this, Text4, 6000);

    for (QLineEdit* field : {BGC, Text1, Text3, Text2, Text5}) {
        connect(field, &QLineEdit::textChanged, this, &Form8::generate);
    }
    for (QComboBox* combo : {Combo1, Combo2, Combo3}) {
        // Both signals, so typed words and list choices each rebuild; generate reads currentText,
        // which holds either.
        connect(combo, &QComboBox::editTextChanged, this, &Form8::generate);
        connect(combo, &QComboBox::activated, this, &Form8::generate);
    }
    generate();
}

void Form8::generate() {
    TableFields f;
    f.BGC = BGC->text().toStdString();
    f.Text1 = Text1->text().toStdString();
    f.Text3 = Text3->text().toStdString();
    f.Combo2 = Combo2->currentText().toStdString();
    f.Combo3 = Combo3->currentText().toStdString();
    f.Text2 = Text2->text().toStdString();
    f.Combo1 = Combo1->currentText().toStdString();
    f.Text5 = Text5->text().toStdString();
    Text4->setPlainText(QString::fromStdString(generateTableCode(f)));
}

}  // namespace quillbrook
