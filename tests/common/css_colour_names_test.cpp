#include <gtest/gtest.h>

#include <QColor>
#include <set>
#include <string>

#include "common/css_colour.h"

namespace quillbrook {
namespace {

// The colour names Qt knows (the SVG list, which CSS took over) are a second, independent
// copy of the table: every value must agree, and no name may be missing.
TEST(CssColourNames, AgreeWithQtsNamedColours) {
    std::set<std::string> ours;
    for (const NamedColour& named : cssColourNames()) {
        ours.insert(named.name);
        const QColor qt = QColor::fromString(QString::fromLatin1(named.name));
        if (!qt.isValid()) continue;  // newer than Qt's list
        EXPECT_EQ(named.colour, (Rgb{qt.red(), qt.green(), qt.blue()})) << named.name;
    }
    int known = 0;
    for (const QString& name : QColor::colorNames()) {
        if (name == "transparent") continue;
        ++known;
        EXPECT_TRUE(ours.count(name.toStdString())) << name.toStdString();
    }
    EXPECT_GE(known, 147);
}

}  // namespace
}  // namespace quillbrook
