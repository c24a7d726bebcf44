#include <gmock/gmock.h>

#include <QGuiApplication>

#include "support/driver/Driver.h"

// Qt's text field copies each press, and loses the copy when a scroll view takes the gesture over.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6QuickTemplates2.so";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    solvira::Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("SOLVIRA_VERBOSE")) solvira::setPrintedLogLevel(solvira::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
