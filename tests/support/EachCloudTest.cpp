#include "support/EachCloudTest.h"

#include <QRandomGenerator>

namespace solvira {
namespace {

/// Set by tools/firebase/run.sh.
QString firebaseSettingsFile() {
    return qEnvironmentVariable("SOLVIRA_FIREBASE_SETTINGS");
}

}  // namespace

std::vector<std::string> EachCloudTest::availableClouds() {
    if (firebaseSettingsFile().isEmpty()) return {"Embedded"};
    return {"Embedded", "Firebase"};
}

EachCloudTest::EachCloudTest()
    : uniqueDigits(QString::number(QRandomGenerator::global()->bounded(100'000, 1'000'000))) {
    if (!onFirebase()) return;
    options.settingsFile = firebaseSettingsFile();
    // With the usual seed, every test would draw the friend codes that earlier tests have claimed.
    options.seed = uniqueDigits.toUInt();
}

}  // namespace solvira
