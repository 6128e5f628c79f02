#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "ui/app_style.h"

// Runs the window tests inside one QApplication, on the offscreen platform unless the caller
// chose another, in the program's own style, with a settings store of their own that goes
// with the run (the user's preferences are neither read nor changed).
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsDir;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsDir.path());
    quillbrook::ui::useAppStyle();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
