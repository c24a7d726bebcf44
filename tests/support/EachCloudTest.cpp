#include "support/EachCloudTest.h"

#include <QRandomGenerator>

#include "platform/Files.h"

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
    if (onFirebase()) {
        options.settingsFile = firebaseSettingsFile();
        return;
    }
    options.settingsFile = folder.filePath("settings.json");
    const Json settings{{"cloud.embeddedPath", folder.filePath("cloud.sqlite").toStdString()}};
    Files::replace(options.settingsFile, QByteArray::fromStdString(settings.dump()));
}

}  // namespace solvira
