#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Runs the window tests inside one QApplication, on the offscreen platform unless the caller
// chose another.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
