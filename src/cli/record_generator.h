#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/cli.h"

namespace quillbrook::cli {

// One field of a window whose builder takes a plain record: a text, or a check box (0 or 1).
template <class Record>
struct RecordField {
    const char* name;
    std::variant<std::string Record::*, bool Record::*> member;
};

// A generator whose fields map one to one onto the members of Record. A default Record holds
// the window's start values, so these are taken from it.
template <class Record>
Generator recordGenerator(std::string name, std::string summary,
                          std::vector<RecordField<Record>> fields,
                          std::string (*build)(const Record&)) {
    const Record start;
    Generator g;
    g.name = std::move(name);
    g.summary = std::move(summary);
    for (const RecordField<Record>& f : fields) {
        if (const auto* text = std::get_if<std::string Record::*>(&f.member)) {
            g.fields.push_back({f.name, FieldKind::Text, start.**text});
        } else {
            const bool ticked = start.*std::get<bool Record::*>(f.member);
            g.fields.push_back({f.name, FieldKind::Check01, ticked ? "1" : "0"});
        }
    }
    g.build = [fields = std::move(fields), build](const FieldValues& values) {
        Record record;
        for (const RecordField<Record>& f : fields) {
            if (const auto* text = std::get_if<std::string Record::*>(&f.member)) {
                record.** text = values.text(f.name);
            } else {
                record.*std::get<bool Record::*>(f.member) = values.number(f.name) == 1;
            }
        }
        return Outcome::success(build(record));
    };
    return g;
}

}  // namespace quillbrook::cli
