#include "cli/generators.h"
#include "widgets/table_code.h"

namespace quillbrook::cli {

Generator tablesGenerator() {
    const TableFields start;
    Generator g;
    g.name = "tables";
    g.summary = "the table style code of the Tables window";
    g.fields = {
        {"BGC", FieldKind::Text, start.BGC},       {"Text1", FieldKind::Text, start.Text1},
        {"Text3", FieldKind::Text, start.Text3},   {"Text2", FieldKind::Text, start.Text2},
        {"Text5", FieldKind::Text, start.Text5},   {"Combo2", FieldKind::Text, start.Combo2},
        {"Combo3", FieldKind::Text, start.Combo3}, {"Combo1", FieldKind::Text, start.Combo1}};
    g.build = [](const FieldValues& values) {
        TableFields f;
        f.BGC = values.text("BGC");
        f.Text1 = values.text("Text1");
        f.Text3 = values.text("Text3");
        f.Text2 = values.text("Text2");
        f.Text5 = values.text("Text5");
        f.Combo2 = values.text("Combo2");
        f.Combo3 = values.text("Combo3");
        f.Combo1 = values.text("Combo1");
        return Outcome::success(generateTableCode(f));
    };
    return g;
}

}  // namespace quillbrook::cli
