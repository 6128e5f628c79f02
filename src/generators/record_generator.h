#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/field_table.h"
#include "generators/generator.h"
#include "settings_files/settings_file.h"

namespace quillbrook {

// The fields of a window's table as generator fields.
template <class Record>
std::vector<FieldEntry> fieldSpecs(FieldTable<Record> table) {
    const Record start{};
    std::vector<FieldEntry> fields;
    for (const RecordField<Record>& f : table) {
        FieldEntry field;
        field.name = f.name;
        field.caption = f.caption;
        field.kind = f.kind;
        field.start = fieldText(start, f);
        field.choices = f.choices;
        field.row = f.row;
        fields.push_back(std::move(field));
    }
    return fields;
}

// How a window record builds its code on each kind of page.
template <class Record>
struct PageBuild {
    std::function<Outcome(const Record&, PageKind)> build;
    bool samePerPage = true;
};

// A generator whose fields are those of one window record: each run starts from the start
// values (or from the file given in fileField), sets the fields given on top, then builds the
// code or saves the file.
template <class Record>
struct RecordGenerator {
    std::string name;
    std::string summary;
    FieldTable<Record> table;
    PageBuild<Record> build;
    PerPageKind<PreviewPiece> places;

    // Fields beyond the table, and how they go into the record after the table's.
    std::vector<FieldEntry> moreFields{};
    std::function<void(Record&, const FieldValues&)> applyMore{};

    // For a record that has a file: the field naming a file to read first, how to read it, the
    // command that saves it, and how (each failure gives the reason alone).
    FieldEntry fileField{};
    std::function<std::optional<Record>(const std::string& path, std::string& error)> load{};
    std::string saveCommand{};
    std::function<std::optional<std::string>(const std::string& path, const Record&)> save{};
    // Another way to give that file: by a name (theme=) that fileNamed turns into its path, or
    // into nothing and the reason.
    FieldEntry namedFileField{};
    std::function<std::optional<std::string>(const std::string& name, std::string& error)>
        fileNamed{};

    // For the reader (see Generator).
    bool derivedRepeats = false;
    std::function<std::optional<FieldChanges>(const FieldValues&)> preferredReading{};

    // The record's colour pairs below their measure, on the page behind the code.
    std::function<std::vector<ColourOnColour>(const Record&, const PageBehind&)> contrast{};
};

template <class Record>
Generator makeGenerator(RecordGenerator<Record> recipe) {
    Generator g;
    g.name = recipe.name;
    g.summary = recipe.summary;
    g.places = recipe.places;
    g.samePerPage = recipe.build.samePerPage;
    g.derivedRepeats = recipe.derivedRepeats;
    g.preferredReading = recipe.preferredReading;
    g.fields = fieldSpecs(recipe.table);
    g.fields.insert(g.fields.end(), recipe.moreFields.begin(), recipe.moreFields.end());
    if (recipe.load) {
        recipe.fileField.loadsFile = true;
        g.fields.push_back(recipe.fileField);
    }
    if (recipe.fileNamed) {
        recipe.namedFileField.loadsFile = true;
        recipe.namedFileField.check =
            [fileNamed = recipe.fileNamed](const std::string& name) -> std::optional<std::string> {
            std::string error;
            if (fileNamed(name, error)) return std::nullopt;
            return error;
        };
        g.fields.push_back(recipe.namedFileField);
    }
    // The record of one run, or the reason it cannot be had.
    auto recordOf = [recipe](const FieldValues& values,
                             std::string& error) -> std::optional<Record> {
        Record record{};
        std::optional<std::string> path;
        if (recipe.load && values.given(recipe.fileField.name)) {
            path = values.text(recipe.fileField.name);
        } else if (recipe.fileNamed && values.given(recipe.namedFileField.name)) {
            const std::string& name = values.text(recipe.namedFileField.name);
            path = recipe.fileNamed(name, error);
            if (!path) return std::nullopt;
        }
        if (path) {
            std::string reason;
            std::optional<Record> loaded = recipe.load(*path, reason);
            if (!loaded) {
                error = cannotLoadMessage(*path, reason);
                return std::nullopt;
            }
            record = std::move(*loaded);
        }
        for (const RecordField<Record>& f : recipe.table) {
            const std::string name(f.name);
            if (values.given(name)) setFieldText(record, f, values.text(name));
        }
        if (recipe.applyMore) recipe.applyMore(record, values);
        return record;
    };
    g.build = [recordOf, build = recipe.build.build](const FieldValues& values, PageKind page) {
        std::string error;
        const std::optional<Record> record = recordOf(values, error);
        if (!record) return Outcome::failure(error);
        return build(*record, page);
    };
    if (recipe.save) {
        g.saveCommand = recipe.saveCommand;
        g.save = [recordOf, save = recipe.save](const FieldValues& values,
                                                const std::string& path) {
            std::string error;
            const std::optional<Record> record = recordOf(values, error);
            if (!record) return Outcome::failure(error);
            if (auto why = save(path, *record)) {
                return Outcome::failure(cannotSaveMessage(path, *why));
            }
            return Outcome::success("");
        };
    }
    if (recipe.contrast) {
        g.check = [recordOf, contrast = recipe.contrast](const FieldValues& values,
                                                         const PageBehind& page) {
            std::string error;
            const std::optional<Record> record = recordOf(values, error);
            if (!record) return CheckOutcome{false, error, {}};
            return CheckOutcome{true, "", contrast(*record, page)};
        };
    }
    return g;
}

// A builder that cannot fail and writes the same code on every kind of page.
template <class Record>
PageBuild<Record> always(std::string (*build)(const Record&)) {
    return {[build](const Record& record, PageKind) { return Outcome::success(build(record)); },
            true};
}

// Builders that cannot fail, one for each kind of page in the order of PageKind.
template <class Record, class... Builds>
requires(sizeof...(Builds) == kPageKinds.size()) PageBuild<Record> perPage(Builds... builds) {
    const PerPageKind<std::string (*)(const Record&)> byKind{builds...};
    return {[byKind](const Record& record, PageKind page) {
                return Outcome::success(byKind[page](record));
            },
            false};
}

}  // namespace quillbrook
