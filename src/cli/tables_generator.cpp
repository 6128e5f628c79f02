/*
 * Builds the tables generator from eight TableFields members, each becoming a text or 0/1 field by
 * its member type, with start values from a default record. The list sets the order of the
 * generator's fields, so Text3 comes before Text2 and the combo boxes end as Combo2, Combo3,
 * Combo1.
 */
#include "cli/generators.h"
#include "cli/record_generator.h"
#include "widgets/table_code.h"

namespace quillbrook::cli {

Generator tablesGenerator() {
    return recordGenerator<TableFields>("tables", "the table style code of the Tables window",
                                        {{"BGC", &TableFields::BGC},
                                         {"Text1", &TableFields::Text1},
                                         {"Text3", &TableFields::Text3},
                                         {"Text2", &TableFields::Text2},
                                         {"Text5", &TableFields::Text5},
                                         {"Combo2", &TableFields::Combo2},
                                         {"Combo3", &TableFields::Combo3},
                                         {"Combo1", &TableFields::Combo1}},
                                        generateTableCode);
}

}  // namespace quillbrook::cli
