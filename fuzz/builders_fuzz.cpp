// Arbitrary field values for every builder. What must always hold: the builder returns, its
// output starts with its fixed first fragment, and every field value it writes is in the
// output where it belongs. The first byte picks the builder; the rest, split at NUL bytes,
// gives the field values in order (missing ones are empty). A check value is its text's first
// byte modulo the number of values the check can hold.
#include <functional>

#include "fuzz_input.h"
#include "style/page_style.h"

using namespace quillbrook;
using namespace quillbrook::fuzz;

namespace {

struct Fields {
    std::vector<std::string> values;
    std::size_t next = 0;
    std::string text() { return next < values.size() ? values[next++] : std::string(); }
    int check(int states) {
        const std::string t = text();
        return t.empty() ? 0 : static_cast<unsigned char>(t[0]) % states;
    }
};

void requireStart(const std::string& out, std::string_view first) {
    require(out.rfind(first, 0) == 0, "output starts with " + std::string(first), out);
}

void requireWritten(const std::string& out, const std::string& fragment) {
    require(contains(out, fragment), "output holds " + fragment, out);
}

void pageStyle(Fields& f) {
    PageStyleSettings s;
    for (std::string* text : s.texts()) *text = f.text();
    for (int* check : s.checks()) *check = f.check(3);
    const std::string out = generatePageStyleCode(s);
    requireStart(out, "<Style type=\"text/css\"> ");
    if (!s.BGC.empty()) requireWritten(out, "body{ background-color:" + s.BGC + "; ");
    if (!s.Text1.empty()) {
        requireWritten(out, "background-image:url(" + s.Text1 + "); background-position:" +
                                s.Combo1 + "; background-attachment:" + s.Combo3 +
                                "; background-repeat:" + s.Combo2 + "; }");
    }
    if (!s.Text2.empty()) {
        requireWritten(out, "a.searchlinkSmall:visited{ color:" + s.Text2 + "; ");
        if (s.Combo4 != "Normal") requireWritten(out, "font-size:" + s.Combo4 + "; ");
        if (s.Combo5 != "normal") requireWritten(out, " font-family:" + s.Combo5 + ", verdana");
    }
    if (!s.Text3.empty()) {
        requireWritten(out, "a.redlink:visited{ color:" + s.Text3 + "; font-size:" + s.Combo6);
        requireWritten(out, "font-family:" + s.Combo8 + ", verdana, arial, sans-serif; } ");
        if (!s.Text4.empty()) {
            requireWritten(out,
                           "a.redlink:hover{ color:" + s.Text4 + "; font-size:" + s.Combo7);
        }
    }
    const std::string credit = std::string(" </Style> <br><br> This page was edited with <a href=\"") +
                               kHomePageAddress + "\">Quillbrook</a><br><br>";
    require(out.size() >= credit.size() &&
                out.compare(out.size() - credit.size(), credit.size(), credit) == 0,
            "output ends with the credit line", out);
}

const std::vector<std::function<void(Fields&)>>& builders() {
    static const std::vector<std::function<void(Fields&)>> table = {
        pageStyle,
    };
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& table = builders();
    Fields fields{splitAtNul(data + 1, size - 1)};
    table[data[0] % table.size()](fields);
    return 0;
}
