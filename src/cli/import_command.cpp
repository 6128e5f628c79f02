#include "cli/import_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/cli.h"
#include "import/code_reader.h"

namespace quillbrook::cli {

std::string jsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            static const char* const kHex = "0123456789abcdef";
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xf];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

namespace {

// Fields at their start values are left out: the command gives them those anyway.
std::string commandFor(const ReadPiece& piece) {
    std::string line = "quillbrook-code " + piece.generator;
    for (const auto& [name, value] : piece.fields) {
        if (value == startValue(piece.generator, name)) continue;
        line += " " + shellWord(name + "=" + value);
    }
    return line;
}

std::string jsonFor(const ReadPiece& piece) {
    std::string json = "{\"generator\": " + jsonString(piece.generator) + ", \"fields\": {";
    const char* separator = "";
    for (const auto& [name, value] : piece.fields) {
        json += separator + jsonString(name) + ": " + jsonString(value);
        separator = ", ";
    }
    return json + "}, \"start\": " + std::to_string(piece.start) +
           ", \"end\": " + std::to_string(piece.end) + "}";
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

    std::string text;
    if (path.empty() || path == "-") {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file || std::filesystem::is_directory(path)) {
            return fail(err, 1, "cannot read " + path);
        }
        std::ostringstream whole;
        whole << file.rdbuf();
        text = whole.str();
    }

    const CodeReading reading = readCode(text);
    if (json) {
        out << "[";
        const char* separator = "\n  ";
        for (const ReadPiece& piece : reading.pieces) {
            out << separator << jsonFor(piece);
            separator = ",\n  ";
        }
        out << (reading.pieces.empty() ? "]\n" : "\n]\n");
    } else {
        for (const ReadPiece& piece : reading.pieces) out << commandFor(piece) << "\n";
    }
    for (const TextSpan& span : reading.unrecognised) {
        err << "not recognised: bytes " << span.start << "-" << span.end << "\n";
    }
    for (const TextSpan& span : reading.notOurs) {
        err << "not ours: bytes " << span.start << "-" << span.end << "\n";
    }
    out.flush();
    return reading.pieces.empty() ? 1 : 0;
}

}  // namespace quillbrook::cli
