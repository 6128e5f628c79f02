#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/app_style.h"

// Runs the window tests inside one QApplication, on the offscreen platform unless the caller
// chose another, in the program's own style.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    quillbrook::ui::useAppStyle();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
