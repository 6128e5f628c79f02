#pragma once

#include "settings_bytes.h"
#include "style/page_style.h"

namespace quillbrook::testing {

// Settings with the values a file round trip gets wrong most easily: empty texts, spaces at
// the ends, commas, code-page characters and greyed checks.
inline PageStyleSettings awkwardSettings() {
    PageStyleSettings s;
    s.BGC = "FF0066";
    s.Text1 = "";
    s.Text2 = "  padded  ";
    s.Text3 = "a, b,c";
    s.Text4 = " ";
    s.Combo1 = "Center, Left";
    s.Combo2 = "";
    s.Combo3 = "scroll";
    s.Combo4 = "12pt";
    s.Combo5 = "Caf\u00e9 \u20ac Sans";  // both in Windows-1252
    s.Combo6 = "'single'";
    s.Combo7 = "\t";
    s.Combo8 = "Times New Roman";
    s.Check1 = 1;
    s.Check2 = 2;
    s.Check7 = 1;
    s.Check12 = 2;
    return s;
}

}  // namespace quillbrook::testing
