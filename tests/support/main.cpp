#include <gmock/gmock.h>

#include <QGuiApplication>

#include "support/driver/Driver.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    solvira::Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("SOLVIRA_VERBOSE")) solvira::setPrintedLogLevel(solvira::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
