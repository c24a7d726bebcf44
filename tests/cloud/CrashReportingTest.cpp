#include <gtest/gtest.h>

#include <csignal>

#include "cloud/LocalServices.h"

namespace solvira {
namespace {

// Abort, which the sanitizers leave to the program, unlike a segmentation fault.
TEST(CrashReportingDeathTest, ACrashWritesTheProgramsFramesToStandardError) {
    EXPECT_DEATH(
        {
            CrashReporting reporting;
            reporting.start();
            reporting.start();
            std::raise(SIGABRT);
        },
        "The game crashed\\. Call stack:.*solvira-tests\\(.*solvira-tests\\(");
}

}  // namespace
}  // namespace solvira
