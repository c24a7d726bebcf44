#pragma once

#include <string>
#include <vector>

#include "support/CloudTest.h"

namespace solvira {

/// A `CloudTest` that runs on the embedded cloud and, under `./test.sh --firebase`, on the Firebase emulators too.
/// Write its cases with TEST_P and end the file with RUN_ON_EACH_CLOUD.
class EachCloudTest : public CloudTest, public testing::WithParamInterface<std::string> {
public:
    static std::vector<std::string> availableClouds();

protected:
    EachCloudTest();

    bool onFirebase() const { return GetParam() == "Firebase"; }

    /// Writes a document past the access rules, as a cloud that an older or a modified client wrote to may hold it.
    void publishDocument(const QString& path, const QJsonObject& fields);

    /// Six digits for names that must be this test's alone: the emulators keep what earlier tests stored.
    const QString uniqueDigits;
    QString emailOf(const QString& name) const { return name.toLower() + uniqueDigits + "@example.com"; }
};

}  // namespace solvira

#define RUN_ON_EACH_CLOUD(Suite)                                                           \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(EachCloudTest::availableClouds()), \
                             [](const auto& run) { return run.param; })
