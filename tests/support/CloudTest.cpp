/*
 * Gives a test one cloud file and several data folders, all inside its temporary folder. useDevice
 * switches between them by restarting the app, and settle runs frames until the save has loaded,
 * so it belongs after each step that the cloud has to answer.
 */
#include "support/CloudTest.h"

#include "cloud/CloudAuth.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "core/save/GeneralGameManager.h"
#include "platform/Files.h"

namespace solvira {

CloudTest::CloudTest() {
    options.settingsFile = folder.filePath("settings.json");
    const Json settings{{"cloud.embeddedPath", folder.filePath("cloud.sqlite")}};
    Files::replace(options.settingsFile, QByteArray::fromStdString(settings.dump()));
}

void CloudTest::useDevice(const QString& name, int minutesLater, const QString& firstScene) {
    options.dataDir = folder.filePath(name);
    // The clock adds up over launches: with the default of 10 minutes the first device starts at
    // 10:10 and the second at 10:20.
    options.clock = options.clock.addSecs(minutesLater * 60LL);
    launch(firstScene);
    // Cleared after the launch, so a prepare step serves one start only.
    options.prepare = {};
    settle();
}

void CloudTest::signIn(const QString& email) {
    CloudAuth& auth = service<Cloud>().auth();
    Task<CloudUser> request = auth.createUser(email, kPassword);
    // Captures the variable, not its present task, so the same condition also waits for the
    // sign-in that may replace it below.
    const auto answered = [&] { return request.isDone(); };
    ASSERT_TRUE(driver().waitUntil(answered));
    if (!request.result().ok()) request = auth.signInWithEmail(email, kPassword);
    ASSERT_TRUE(driver().waitUntil(answered) && request.result().ok());
    settle();
}

void CloudTest::submitSocialLogin() {
    cloud().social().submit(kEmail, kPassword, EmbeddedSocialSignIn::Login::New);
    settle();
}

void CloudTest::settle() {
    constexpr double kMoment = 0.2;
    driver().wait(kMoment);
    ASSERT_TRUE(driver().waitUntil([] { return GeneralGameManager::instance().loadedData; }));
    driver().wait(kMoment);
}

EmbeddedCloud& CloudTest::cloud() {
    return EmbeddedCloud::of(service<Cloud>());
}

}  // namespace solvira
