#include "falling_text/falling_text_fields.h"

#include "common/colour_options.h"

namespace quillbrook {
namespace {

using F = FallingTextFields;

// The size box and the colour row have no caption on the window; these are their names for
// assistive tools.
const RecordField<F> kFields[] = {
    {{"Text1", "Text to fall"}, &F::Text1},
    {{"Check1", "Big", FieldKind::Check}, &F::Check1},
    {{"Text3", "Big size"}, &F::Text3},
    {{"colorIndex", "Colour", FieldKind::OptionIndex, kColourOptions}, &F::colourIndex},
};

}  // namespace

FieldTable<FallingTextFields> fallingTextFields() { return kFields; }

FallingTextCode buildFallingTextCode(const FallingTextFields& fields) {
    const auto mode = fields.Check1 ? FallingTextMode::Big : FallingTextMode::Normal;
    return buildFallingTextCode(fields.Text1, mode, fields.Text3,
                                kColourOptions.at(static_cast<std::size_t>(fields.colourIndex)));
}

}  // namespace quillbrook
