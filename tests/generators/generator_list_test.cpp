// Every generator of the one list, end to end: its builder, the real quillbrook-code (the
// generator alone and pasted into the profile page), and the reader, which must find the piece
// and give back the fields it was built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cli_runner.h"
#include "generators/generator.h"
#include "import/code_reader.h"
#include "preview/preview_page.h"

namespace quillbrook {
namespace {

using testing::runCli;

// A value other than the start value for every field, each text its own number, so that a
// field read into another's place shows. Slot fields are filled for the first slot only; the
// friend grid is then one friend wide and high, which is all the code shows.
std::map<std::string, std::string> otherThanStart(const Generator& g) {
    std::map<std::string, std::string> given;
    int number = 11;
    for (const FieldEntry& f : g.fields) {
        if (f.loadsFile) continue;
        std::string value;
        switch (f.kind) {
            case FieldKind::Text:
            case FieldKind::Combo:
                value = std::to_string(number++);
                if (!f.choices.empty()) {
                    // A combo's list value: some combos steer the code by their list.
                    value = *std::find_if(f.choices.begin(), f.choices.end(),
                                          [&](const char* c) { return c != f.start; });
                }
                break;
            case FieldKind::Check:
            case FieldKind::GreyableCheck:
                value = f.start == "1" ? "0" : "1";
                break;
            case FieldKind::OptionIndex:
                value = f.start == "0" ? "1" : "0";
                break;
            case FieldKind::OptionCaption:
                value = f.choices[0] == f.start ? f.choices[1] : f.choices[0];
                break;
        }
        given[f.nameInSlot(0)] = value;
    }
    return given;
}

std::vector<std::string> commandLine(PageKind kind, const std::string& command, const Generator& g,
                                     const std::map<std::string, std::string>& given) {
    std::vector<std::string> args = {"--page", kPageKindNames[kind]};
    if (!command.empty()) args.push_back(command);
    args.push_back(g.name);
    for (const auto& [name, value] : given) args.push_back(name + "=" + value);
    return args;
}

TEST(GeneratorList, EveryGeneratorBuildsPastesAndReadsBackOnEveryKindOfPage) {
    const Generator* pageStyle = generatorNamed("page-style");
    ASSERT_NE(pageStyle, nullptr);
    std::set<std::string> names;
    for (const Generator& g : generators()) {
        EXPECT_TRUE(names.insert(g.name).second) << "two generators are named " << g.name;
    }
    for (const PageKind kind : kPageKinds) {
        SCOPED_TRACE(kPageKindNames[kind]);
        const std::string startPageStyle = pageStyle->build(FieldValues({}), kind).text;
        // A place left out would be the first piece's, which one generator has already.
        std::set<PreviewPiece> places;
        for (const Generator& g : generators()) {
            SCOPED_TRACE(g.name);
            const PreviewPiece place = g.places[kind];
            EXPECT_TRUE(places.insert(place).second) << "two generators share a place";

            const auto given = otherThanStart(g);
            const Outcome built = g.build(FieldValues(given), kind);
            ASSERT_TRUE(built.ok) << built.text;
            if (g.samePerPage)
                EXPECT_EQ(built.text, g.build(FieldValues(given), PageKind::Classic).text);

            const auto printed = runCli(commandLine(kind, "", g, given));
            ASSERT_EQ(printed.status, 0) << printed.err;
            EXPECT_EQ(printed.out, built.text);

            const auto page = runCli(commandLine(kind, "profile-page", g, given));
            ASSERT_EQ(page.status, 0) << page.err;
            PreviewPieces pieces = {{PreviewPiece::PageStyle, startPageStyle}};
            pieces[place] = built.text;
            EXPECT_EQ(page.out, buildPreviewPage(kind, pieces));

            // Today's friend list is not read back; blog step 2 is empty there.
            if (kind == PageKind::Today && (built.text.empty() || g.name == "friends")) {
                continue;
            }
            ASSERT_FALSE(built.text.empty());
            const std::string before = "Hi, I'm Sam\n";
            const CodeReading reading = readCode(before + built.text + "\nbye");
            ASSERT_EQ(reading.pieces.size(), 1u);
            const ReadPiece& piece = reading.pieces[0];
            EXPECT_EQ(piece.generator, g.name);
            EXPECT_EQ(piece.page, g.samePerPage ? std::nullopt : std::optional(kind));
            EXPECT_EQ(piece.start, before.size());
            EXPECT_EQ(piece.end, before.size() + built.text.size());
            const std::map<std::string, std::string> read(piece.fields.begin(), piece.fields.end());
            EXPECT_EQ(read, given);
            EXPECT_EQ(rebuildPiece(piece), built.text);
        }
    }
}

}  // namespace
}  // namespace quillbrook
