/*
 * Builds the "Tables" window: eight captioned rows of line edits and combo boxes, swatch palettes
 * on the two colour rows, the output box and a readability note. Any edit or combo pick runs
 * generate, which reads the rows into TableFields, writes the today or older code by the window's
 * page kind, then rechecks readability. setPageText stores the main window's text look and
 * rechecks as well, so the note weighs table colours against the page text.
 */
#include "addons/tables_window.h"

#include "addons/addon_contrast.h"
#include "addons/addon_fields.h"
#include "addons/table_code.h"
#include "ui/code_box.h"
#include "ui/colour_swatch_palette.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"
#include "ui/page_line.h"
#include "ui/readability_note.h"

namespace quillbrook {
namespace {

// Rows stand 360 twips apart, captions at the left, fields from 2400 (which puts the swatch
// rows at 3720, right of their 1215-wide fields).
constexpr int kLabelLeft = 120, kLabelWidth = 2220, kFieldLeft = 2400;
// Row 1 starts at 480 and each row adds 360: row 8 at 3000, row 9 at 3360.
constexpr int rowTop(int row) { return 480 + 360 * (row - 1); }

}  // namespace

Form8::Form8(QWidget* parent) : QWidget(parent) {
    setObjectName("Form8");
    // The note grows the window by a row under "Copy Code".
    ui::setUpWindow(this, "Tables", 6240, 6000 + ui::kCopyRowTwips + ui::noteRowTwips(1));

    const FieldTable<TableFields> fields = tableFields();
    auto caption = [&](const char* name, QWidget* field) {
        ui::addCaption(this, ui::captionOf(fields, name), field, {kLabelLeft, kLabelWidth});
    };
    auto unit = [this](const QString& text, int left, int row) {
        // Unit labels sit 30 below their row's top and 675 right of the field start, just past the
        // 615-wide boxes.
        ui::addCaption(this, text, nullptr, {left, 375, rowTop(row) + 30});
    };
    auto combo = [&](const char* name, int row) {
        QComboBox* box =
            ui::addCombo(this, fieldNamed(fields, name), kFieldLeft, rowTop(row), 1815, 315);
        caption(name, box);
        return box;
    };

    BGC = ui::addLineEdit(this, "BGC", kFieldLeft, rowTop(1), 1215, 285);
    backgroundSwatches = new ColourSwatchPalette(BGC, 2, ui::captionOf(fields, "BGC"));
    caption("BGC", BGC);

    Text1 = ui::addLineEdit(this, "Text1", kFieldLeft, rowTop(2), 615, 285);
    caption("Text1", Text1);
    unit("%", kFieldLeft + 675, 2);

    Text3 = ui::addLineEdit(this, "Text3", kFieldLeft, rowTop(3), 3720, 285);
    caption("Text3", Text3);

    Combo2 = combo("Combo2", 4);
    Combo3 = combo("Combo3", 5);

    Text2 = ui::addLineEdit(this, "Text2", kFieldLeft, rowTop(6), 1215, 285);
    borderSwatches = new ColourSwatchPalette(Text2, 14, ui::captionOf(fields, "Text2"));
    caption("Text2", Text2);

    Combo1 = combo("Combo1", 7);

    Text5 = ui::addLineEdit(this, "Text5", kFieldLeft, rowTop(8), 615, 285);
    caption("Text5", Text5);
    unit("px", kFieldLeft + 675, 8);

    // Top is 3360 + 120 = 3480 and height 6000 - 3360 - 240 = 2400, so the box ends at 5880, 120
    // short of the 6000 given to the copy button.
    Text4 = ui::addCodeBox(this, "Text4", 120, rowTop(9) + 120, 6000, 6000 - rowTop(9) - 240);
    ui::addCopyButton(this, Text4, 6000);
    readabilityNote = new ui::ReadabilityNote(this, 6000 + ui::kCopyRowTwips, 1);

    for (QLineEdit* field : {BGC, Text1, Text3, Text2, Text5}) {
        connect(field, &QLineEdit::textChanged, this, &Form8::generate);
    }
    for (QComboBox* combo : {Combo1, Combo2, Combo3}) {
        // editTextChanged follows typed text; activated follows a choice from the list.
        connect(combo, &QComboBox::editTextChanged, this, &Form8::generate);
        connect(combo, &QComboBox::activated, this, &Form8::generate);
    }
    generate();
}

void Form8::generate() {
    const TableFields f = ui::readFields(this, tableFields());
    Text4->setPlainText(QString::fromStdString(ui::pageKindOf(this) == PageKind::Today
                                                   ? generateTodayTableCode(f)
                                                   : generateTableCode(f)));
    checkReadability();
}

void Form8::setPageText(const TextLook& text) {
    pageText = text;
    checkReadability();
}

// Reads the fields afresh rather than taking generate's copy, so setPageText can call it on its
// own.
void Form8::checkReadability() {
    readabilityNote->showPairs(tableContrast(ui::readFields(this, tableFields()), pageText));
}

}  // namespace quillbrook
