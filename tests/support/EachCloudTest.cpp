/*
 * Chooses the clouds that a suite runs on and adapts a test to the one it got. Without the
 * environment variable only the embedded cloud is offered. On Firebase the constructor replaces
 * the settings file and the seed that the base classes chose, which works because both are read
 * later, at launch.
 */
#include "support/EachCloudTest.h"

#include <QRandomGenerator>

#include "cloud/CloudTesting.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "cloud/firebase/FirestoreValue.h"
#include "cloud/firebase/Http.h"
#include "platform/Settings.h"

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

void EachCloudTest::publishDocument(const QString& path, const QJsonObject& fields) {
    if (!onFirebase()) return cloud().publishDocument(path, fields);
    // The emulator lets this token past the rules.
    const Settings& settings = service<Settings>();
    HttpRequest request(
        "PATCH", QUrl(settings.text("cloud.addresses.firestore") + "/v1/projects/" + settings.text("cloud.project") +
                      "/databases/(default)/documents/" + escapePath(path)));
    // A Firestore PATCH without a field mask creates the document or replaces it whole, so fields
    // left out here do not survive.
    request.body = QJsonDocument(QJsonObject{{"fields", toFirestoreFields(fields)}}).toJson(QJsonDocument::Compact);
    request.contentType = "application/json";
    request.authorization = "Bearer owner";
    Http http(std::chrono::seconds(60));
    const Task<HttpResponse> sent = http.fetch(request);
    // The answer needs running frames, and http must live until it has come.
    runUntil(driver(), [&] { return sent.isDone(); });
    if (!sent.result().ok()) throw DriverError("could not publish " + path + ": " + sent.result().error().message);
}

}  // namespace solvira
