/*
 * Runs the app on its headless platform and checks its dealings with the device: language,
 * notifications, camera and links. The tests set up the outside world through the options and the
 * services, then read what came of it from the services or the headless record. Where something
 * has to outlive a run, the app is restarted in the middle of the test.
 */
#include "engine/Clock.h"
#include "platform/CameraFeed.h"
#include "platform/Files.h"
#include "platform/Links.h"
#include "platform/Permissions.h"
#include "platform/Pictures.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using DevicesTest = AppTest;

TEST_F(DevicesTest, TheDevicesLanguageHoldsUntilThePlayerChoosesAnother) {
    options.language = Language::English;
    launch();
    EXPECT_EQ(service<Phrases>().language(), Language::English);
    service<Phrases>().setLanguage(Language::Portuguese);
    driver().restart({});
    EXPECT_EQ(service<Phrases>().language(), Language::Portuguese);
}

TEST_F(DevicesTest, AStoredLanguageThatIsNoneOfOursIsLoggedAndTheDevicesIsUsed) {
    options.language = Language::English;
    // One value is not a text at all, the other a text that names no known language; the log must
    // repeat each as it stands in the file, quotes included.
    for (const char* stored : {"5", "\"Klingon\""}) {
        const QByteArray preferences = QByteArray(R"({"currentLanguage": )") + stored + "}";
        ASSERT_TRUE(Files::replace(options.dataDir + "/preferences.json", preferences));
        launch();
        EXPECT_EQ(service<Phrases>().language(), Language::English);
        EXPECT_EQ(service<Preferences>().getText("currentLanguage"), "English");
        EXPECT_TRUE(driver().log().contains(QString("The preference \"currentLanguage\" holds %1, which is no "
                                                    "language of the game; the device's, English, is used")
                                                .arg(stored)));
        // The game is closed before the next turn replaces the preferences file.
        driver().quit();
    }
}

TEST_F(DevicesTest, NotificationsOutliveARunRepeatAndAreNeverShownStale) {
    const auto at = [](int day, int hour) { return QDateTime({2027, 3, day}, {hour, 0}); };
    // Clears the notices on display, moves the clock, lets the app run for three seconds and
    // returns the titles shown by then. Each check therefore sees only what this one step brought.
    const auto shownAt = [&](const QDateTime& time) {
        service<Notifications>().cancelAllDisplayed();
        service<Clock>().set(time);
        driver().wait(3);
        QStringList titles;
        for (const Notification& shown : service<Headless>().displayedNotifications) titles << shown.title;
        return titles.join(' ');
    };
    launch();
    Notifications& notifications = service<Notifications>();
    notifications.registerChannel({.id = "on"});
    notifications.registerChannel({.id = "off", .enabled = false});
    notifications.schedule({"on", "daily", "", at(1, 11), std::chrono::days(1)});
    notifications.schedule({"on", "once", "", at(2, 11)});
    notifications.schedule({"on", "missed", "", at(4, 11)});
    notifications.schedule({"off", "unwanted", "", at(1, 11)});
    // The reference above belongs to the run that ends here, so the service is asked for afresh
    // from now on.
    driver().restart({});

    EXPECT_EQ(shownAt(at(1, 11).addSecs(-60)), "");
    EXPECT_EQ(shownAt(at(1, 11)), "daily");
    EXPECT_EQ(shownAt(at(2, 11)), "daily once");
    // The jump from the 2nd to the 9th passes the single notice of the 4th and six daily ones;
    // only the one due at this very hour appears.
    EXPECT_EQ(shownAt(at(9, 11)), "daily");
    // That day's notice was due nine hours earlier, so it is skipped, and the next one moves to
    // 11:00 on the 13th.
    EXPECT_EQ(shownAt(at(12, 20)), "");
    ASSERT_EQ(service<Notifications>().scheduled().size(), 1);
    EXPECT_EQ(service<Notifications>().scheduled()[0].fireTime, at(13, 11));

    service<Notifications>().cancelAllScheduled();
    driver().restart({});
    EXPECT_EQ(shownAt(at(13, 11)), "");
}

TEST_F(DevicesTest, TheCameraRunsOnlyWhileAllowedAndShown) {
    showTestScene("platform/CameraScene.qml");
    auto& feed = dynamic_cast<CameraFeed&>(*driver().find("feed"));
    Headless& outside = service<Headless>();
    EXPECT_EQ(feed.status, CameraFeed::NotAllowed);
    EXPECT_EQ(outside.runningCameras, 0);

    service<Permissions>().setGranted(Permission::Camera, true);
    driver().wait(0.5);
    EXPECT_EQ(feed.status, CameraFeed::Live);
    const QImage shot = takeScreenshot(feed);
    EXPECT_NEAR(double(shot.width()) / shot.height(), 0.8, 0.01);
    EXPECT_EQ(shot.pixelColor(shot.rect().center()), QColor("#CE9468"));

    // No wait follows: hiding the feed has to stop the camera at once.
    feed.setVisible(false);
    EXPECT_EQ(outside.runningCameras, 0);
    // The camera goes away while the feed is hidden, so showing it again must look for one anew.
    outside.hasCamera = false;
    feed.setVisible(true);
    EXPECT_EQ(feed.status, CameraFeed::NoCamera);
}

TEST_F(DevicesTest, OnlyWebAndMailLinksAreOpened) {
    launch();
    for (const char* address : {"https://a.test/b", "file:///bin/sh", "mailto:a@b.test", "--help", ""}) {
        service<Links>().open(address);
    }
    EXPECT_EQ(service<Headless>().openedLinks, QStringList({"https://a.test/b", "mailto:a@b.test"}));
}

}  // namespace
}  // namespace solvira
