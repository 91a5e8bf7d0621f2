#include <QApplication>
#include <gtest/gtest.h>

#include "window/application.h"

int main(int argc, char** argv) {
    // No display is needed: the window is drawn offscreen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tribulo::InstallFontSubstitution();
    return RUN_ALL_TESTS();
}
