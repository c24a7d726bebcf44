#pragma once

#include <string>
#include <vector>

#include "support/AppTest.h"

namespace solvira {

/// An `AppTest` that runs on the embedded cloud and, under `./test.sh --firebase`, on the Firebase emulators too. Write
/// its cases with TEST_P and end the file with RUN_ON_EACH_CLOUD. All data folders of one test share one cloud.
class EachCloudTest : public AppTest, public testing::WithParamInterface<std::string> {
public:
    static std::vector<std::string> availableClouds();

protected:
    EachCloudTest();

    bool onFirebase() const { return GetParam() == "Firebase"; }

    /// Six digits for names that must be this test's alone: the emulators keep what earlier tests stored.
    const QString uniqueDigits;
    QString emailOf(const QString& name) const { return name.toLower() + uniqueDigits + "@example.com"; }
};

}  // namespace solvira

#define RUN_ON_EACH_CLOUD(Suite)                                                           \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(EachCloudTest::availableClouds()), \
                             [](const auto& run) { return run.param; })
