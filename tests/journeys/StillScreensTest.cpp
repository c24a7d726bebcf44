#include <QTimer>
#include <array>

#include "city/house/KeyObj2.h"
#include "core/analytics/EventsHandler.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "support/AppTest.h"
#include "training/level/TempoRelogio.h"

namespace solvira {
namespace {

/// A screen left alone takes a frame of the world a second; a running loop would take 60.
constexpr double kWatched = 10;
constexpr int kMostFrames = 15;

class StillScreen : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(StillScreen, TakesAboutAFrameASecondWhileNothingMoves) {
    launch(GetParam()).wait(3);
    ASSERT_EQ(driver().scene(), GetParam());
    const qint64 before = service<Time>().frame();
    driver().wait(kWatched);
    EXPECT_LE(service<Time>().frame() - before, kMostFrames)
        << "kept awake by " << world().needingFrames().join(", ").toStdString();
}

// The first run's welcome, the hub, a game's page, a selector, the town, an exercise, the meditation, the family tree,
// the store's tutorial for an older player while she stands, the photo while it waits for the camera, the older
// sign-in. The house is not among them: every eight seconds an object of its room jiggles.
INSTANTIATE_TEST_SUITE_P(, StillScreen,
                         testing::Values("OnBoarding", "Home", "DescricaoOrigami", "Seleciona_Origami", "Casa",
                                         "Pescoco", "Respiracao", "Arvore", "Tutorial_Mercado", "FotoRA",
                                         "LoginAntigo"),
                         [](const auto& info) { return QString(info.param).remove(' ').toStdString(); });

TEST_F(StillScreen, RestsWhileTheAnalyticsSendTheirQueue) {
    launch("Home").wait(3);
    EventsHandler& analytics = EventsHandler::instance();
    for (int event = 0; event < 8; ++event) analytics.newEvent("still_screen_check");
    const qint64 before = service<Time>().frame();
    driver().wait(kWatched);
    // One event a second: all of them have gone, and each took a frame, not a run of them.
    EXPECT_TRUE(analytics.eventsQueue.empty());
    EXPECT_LE(service<Time>().frame() - before, kMostFrames + 8)
        << "kept awake by " << world().needingFrames().join(", ").toStdString();
}

/// A level in play, as its scene opens: a target to learn, a sequence to start, a face to look at, a board to chain,
/// a race to begin. Nothing moves until the player taps, and the level's clock keeps time without frames.
class LevelInPlay : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(LevelInPlay, TakesAFrameOrTwoASecondWhileNothingMoves) {
    launch(GetParam()).wait(3);
    ASSERT_EQ(driver().scene(), GetParam());
    const Time& time = service<Time>();
    const TempoRelogio& clock = *world().find<TempoRelogio>();
    const double counted = clock.reading();
    const bool counts = clock.isRunning() && *TempoRelogio::canCount && !clock.held;
    const qint64 before = time.frame();
    driver().wait(kWatched);
    EXPECT_LE(time.frame() - before, 2 * kWatched + 2)
        << "kept awake by " << world().needingFrames().join(", ").toStdString();
    // In steps of 0.02 s, as it was counted when every frame was taken.
    EXPECT_NEAR(clock.reading() - counted, counts ? kWatched : 0, Time::kFixedStep);
}

INSTANTIATE_TEST_SUITE_P(, LevelInPlay, testing::Values("Contador", "Imas", "Rostos", "Origami", "Corrida"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(StillScreen, AGamesPauseRests) {
    launch("Rostos").wait(3);
    driver().key(Qt::Key_Escape);
    driver().wait(2);
    ASSERT_EQ(service<Time>().scale(), 0);
    const qint64 before = service<Time>().frame();
    driver().wait(kWatched);
    // What comes on while game time stands takes no fixed step, and needs no frames for one.
    EXPECT_LE(service<Time>().frame() - before, kMostFrames)
        << "kept awake by " << world().needingFrames().join(", ").toStdString();
}

TEST_F(StillScreen, GameTimeKeepsThePaceOfEachStretchOfARestWhenThePauseComesAndGoes) {
    launch("Home").wait(3);
    Time& time = service<Time>();
    const double before = time.now();
    // Neither change comes from outside, as when a panel closes by itself.
    driver().wait(0.6);
    time.setScale(0);
    driver().wait(5.3);
    time.setScale(1);
    driver().wait(0.4);
    EXPECT_NEAR(time.now() - before, 1, 1e-6);
}

TEST_F(StillScreen, TheHouseStillLightsAnObjectEveryEightSecondsWhileItRests) {
    launch("Casa 3").wait(1);
    const Time& time = service<Time>();
    std::vector<double> lit;
    const Subscription lighting = ControlAnim::escolhe.subscribe([&](int) { lit.push_back(time.now()); });
    const qint64 before = time.frame();
    driver().wait(25);
    ASSERT_EQ(lit.size(), 3U);
    EXPECT_NEAR(lit[1] - lit[0], 8, 0.02);
    EXPECT_NEAR(lit[2] - lit[1], 8, 0.02);
    // A frame a second, and those of the 1.26 s jiggle of each lit object; a running loop would take 1560.
    EXPECT_LE(time.frame() - before, 25 + 3 * 90);

    // A tap on the room starts the eight seconds again.
    driver().tap(QPointF(540, 600));
    const double tapped = time.now();
    driver().wait(9);
    ASSERT_EQ(lit.size(), 4U);
    EXPECT_NEAR(lit[3] - tapped, 8, 0.05);
}

/// A screen left to rest for half a minute while the player taps now and then, and while timers of the device ring in
/// the middle of the driver's delivery of events, as a reply from the network would: every rest and every wake keeps
/// game time with the driver's clock, to the millisecond, in play and in a game's pause.
struct RestsAndWakes {
    const char* scene;
    bool paused;
};

class GameTimeAcrossWakes : public AppTest, public testing::WithParamInterface<RestsAndWakes> {};

TEST_P(GameTimeAcrossWakes, KeepsTheDriversClock) {
    launch(GetParam().scene).wait(3);
    ASSERT_EQ(driver().scene(), GetParam().scene);
    if (GetParam().paused) {
        driver().key(Qt::Key_Escape);
        driver().wait(2);
        ASSERT_EQ(service<Time>().scale(), 0);
    }
    const Time& time = service<Time>();
    const double driverBefore = driver().seconds();
    const double realBefore = time.realNow();
    const double gameBefore = time.now();
    // Stretches of an older player's pace and longer, so that wakes come early and late in a rest, and in its frames.
    constexpr std::array kStretches = {1.5, 2.74, 0.9, 1.62, 3.3, 1.18, 0.5, 2.06};
    QTimer device;
    device.setSingleShot(true);
    int wakes = 0;
    for (size_t i = 0; driver().seconds() - driverBefore < 30; ++i, ++wakes) {
        if (i % 2 == 0) {
            // A corner of the screen that holds nothing to tap.
            driver().tap(QPointF(20, 1900));
        } else {
            device.start(0);
        }
        driver().wait(kStretches[i % kStretches.size()]);
    }
    const double driven = driver().seconds() - driverBefore;
    ASSERT_GE(wakes, 15);
    ASSERT_EQ(driver().scene(), GetParam().scene) << "a tap reached something";
    EXPECT_NEAR(time.realNow() - realBefore, driven, 1e-6);
    EXPECT_NEAR(time.now() - gameBefore, GetParam().paused ? 0 : driven, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(, GameTimeAcrossWakes,
                         testing::Values(RestsAndWakes{"Home", false}, RestsAndWakes{"Rostos", true}),
                         [](const auto& info) { return std::string(info.param.paused ? "Paused" : "InPlay"); });

}  // namespace
}  // namespace solvira
