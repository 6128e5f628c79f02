#include "cli/import_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "import/code_input.h"
#include "import/code_reader.h"

namespace quillbrook::cli {

// Through the library, so that every JSON string the command line writes is escaped alike; text
// that is not UTF-8 has its bad bytes replaced rather than written raw.
std::string jsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

// Fields at their start values are left out: the command gives them those anyway. Code for
// the 2006 page, the default, names no page, as code that is the same on every page.
std::string commandFor(const ReadPiece& piece) {
    std::string line = "quillbrook-code ";
    if (piece.page && *piece.page != PageKind::Classic) {
        line += std::string("--page ") + kPageKindNames[*piece.page] + " ";
    }
    line += piece.generator;
    for (const auto& [name, value] : piece.fields) {
        if (value == startValue(piece.generator, name)) continue;
        line += " " + shellWord(name + "=" + value);
    }
    return line;
}

// Every text read is UTF-8 (code_input.h), so every string here is one JSON takes.
nlohmann::ordered_json jsonFor(const ReadPiece& piece) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [name, value] : piece.fields) fields[name] = value;
    nlohmann::ordered_json json = {{"generator", piece.generator}};
    if (piece.page && *piece.page != PageKind::Classic) json["page"] = kPageKindNames[*piece.page];
    json["fields"] = std::move(fields);
    json["start"] = piece.start;
    json["end"] = piece.end;
    return json;
}

// Names the window whose code a damaged piece resembles, and where it goes wrong.
std::string findingFor(const DamagedPiece& damaged, TextPlaces& places) {
    const Generator* g = generatorNamed(damaged.generator);
    const std::string what = g != nullptr ? g->summary : damaged.generator + " code";
    const TextPlace place = places.at(damaged.changedAt);
    return "not recognised: bytes " + std::to_string(damaged.span.start) + "-" +
           std::to_string(damaged.span.end) + ": " + what + ", changed near byte " +
           std::to_string(damaged.changedAt) + " (line " + std::to_string(place.line) +
           ", column " + std::to_string(place.column) + "): not read";
}

int usage(std::ostream& err, const std::string& why) {
    return fail(err, 2, why + " (usage: quillbrook-code import [--json] [FILE])");
}

}  // namespace

std::string shellWord(const std::string& text) {
    const bool plain = !text.empty() && text.find_first_not_of(
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                            "0123456789_@%+=:,./-") == std::string::npos;
    if (plain) return text;
    std::string word = "'";
    for (const char c : text) {
        if (c == '\'') {
            word += "'\\''";
        } else {
            word += c;
        }
    }
    return word + "'";
}

int runImport(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    bool json = false;
    std::string path;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage(err, "unknown option '" + arg + "'");
        } else if (!path.empty()) {
            return usage(err, "more than one file given");
        } else {
            path = arg;
        }
    }

    std::string error;
    const bool standardInput = path.empty() || path == "-";
    const std::optional<std::string> read =
        standardInput ? readCodeStream(in, error) : readCodeFile(path, error);
    if (!read) {
        return fail(
            err, 1,
            "cannot read " + (standardInput ? std::string("standard input") : path) + ": " + error);
    }
    const std::string& text = *read;

    const CodeReading reading = readCode(text);
    if (json) {
        // One piece a line.
        out << "[";
        const char* separator = "\n  ";
        for (const ReadPiece& piece : reading.pieces) {
            out << separator
                << jsonFor(piece).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            separator = ",\n  ";
        }
        out << (reading.pieces.empty() ? "]\n" : "\n]\n");
    } else {
        for (const ReadPiece& piece : reading.pieces) out << commandFor(piece) << "\n";
    }
    out.flush();
    // Written at once: standard error writes each line as it comes.
    std::string report;
    TextPlaces places(text);
    for (const DamagedPiece& damaged : reading.damaged)
        report += findingFor(damaged, places) + "\n";
    for (const TextSpan& span : reading.notOurs) {
        report +=
            "not ours: bytes " + std::to_string(span.start) + "-" + std::to_string(span.end) + "\n";
    }
    if (reading.pieces.empty()) report += "No Quillbrook code found\n";
    err << report;
    return reading.pieces.empty() ? 1 : 0;
}

}  // namespace quillbrook::cli
