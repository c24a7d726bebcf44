#include "engine/Time.h"
#include "engine/World.h"
#include "games/walking/market/MarketBot.h"
#include "games/walking/market/floor/tempoMercado.h"
#include "games/walking/market/planning/tempoLista.h"
#include "training/level/TempoRelogio.h"

namespace solvira {
namespace {

/// A level left alone takes a frame of the world a second, and a short run of frames whenever its clock shows
/// something new (a second on its text or a step of its ring), which runs the loop for a tenth of a second. A running
/// loop takes 50 to 60 a second.
constexpr double kWatched = 10;
constexpr int kFramesPerChange = 6;

class MarketRest : public MarketBot {
protected:
    MarketRest() { pace = 0.2; }

    /// Waits for a clock's text to change, and gives the moment of game time at which it did.
    template <class Clock>
    double awaitTick(Clock& clock) {
        const Time& time = service<Time>();
        double at = -1;
        const QMetaObject::Connection ticking =
            QObject::connect(&clock, &Clock::textoTempoChanged, &clock, [&] { at = time.now(); });
        const bool ticked = driver().waitUntil([&] { return at >= 0; }, 2);
        QObject::disconnect(ticking);
        if (!ticked) throw DriverError("the clock did not tick");
        return at;
    }

    /// Leaves the level alone for a while, and says whether it took no more frames than its clock's changes call for.
    template <class Clock>
    testing::AssertionResult restsBetweenChanges(Clock& clock) {
        const Time& time = service<Time>();
        int changes = 0;
        QString text = clock.textoTempo;
        double ring = std::ceil(*clock.barraTempo * kRingSteps);
        const auto look = [&] {
            const double nowRing = std::ceil(*clock.barraTempo * kRingSteps);
            if (*clock.textoTempo == text && nowRing == ring) return;
            ++changes;
            text = clock.textoTempo;
            ring = nowRing;
        };
        const QMetaObject::Connection texts = QObject::connect(&clock, &Clock::textoTempoChanged, &clock, look);
        const QMetaObject::Connection rings = QObject::connect(&clock, &Clock::barraTempoChanged, &clock, look);
        const qint64 before = time.frame();
        driver().wait(kWatched);
        const qint64 frames = time.frame() - before;
        QObject::disconnect(texts);
        QObject::disconnect(rings);
        if (changes > 0 && frames <= kWatched + kFramesPerChange * changes) return testing::AssertionSuccess();
        return testing::AssertionFailure() << frames << " frames for " << changes << " changes, kept awake by "
                                           << world().needingFrames().join(", ").toStdString();
    }

    static constexpr double kRingSteps = 120;
};

TEST_F(MarketRest, ThePlanningClockRestsBetweenItsSecondsAndEndsWhenItDid) {
    playLevel(8);
    readList();
    auto& clock = component<tempoLista>();
    const Time& time = service<Time>();
    double endedAt = -1;
    QObject::connect(&clock, &tempoLista::acabouTempoChanged, &clock, [&] { endedAt = time.now(); });

    // The text drops the fraction: it shows n - 1 from the moment that n seconds are left.
    const double tickedAt = awaitTick(clock);
    const double left = clock.textoTempo->mid(3).toInt() + 1;
    ASSERT_GT(left, kWatched + 6) << "the level's time is too short to watch";

    EXPECT_TRUE(restsBetweenChanges(clock));

    // A pause stands the clock still; game time stands with it.
    tap("pauseButton");
    const QString paused = clock.textoTempo;
    driver().wait(5);
    EXPECT_EQ(*clock.textoTempo, paused);
    tap("resumeButton");

    ASSERT_TRUE(driver().waitUntil([&] { return endedAt >= 0; }, left));
    EXPECT_NEAR(endedAt - tickedAt, left, 0.05);
}

TEST_F(MarketRest, TheStoreRestsWhileSheStandsAndClosesWhenItDid) {
    shopAt(13);
    auto& clock = component<tempoMercado>();
    const Time& time = service<Time>();
    double closedAt = -1;
    const Subscription closing = tempoMercado::_caixa.subscribe([&] { closedAt = time.now(); });

    // The text rounds: it shows n from the moment that n + 0.5 seconds are left.
    const double tickedAt = awaitTick(clock);
    const QStringList minutesAndSeconds = clock.textoTempo->split(':');
    ASSERT_EQ(minutesAndSeconds.size(), 2);
    const double left = minutesAndSeconds[0].toInt() * 60 + minutesAndSeconds[1].toInt() + 0.5;
    ASSERT_GT(left, kWatched + 2) << "the level's time is too short to watch";

    // The level's clock, which all games share, counts the time for the record; it rests by a change of its own.
    *TempoRelogio::canCount = false;
    EXPECT_TRUE(restsBetweenChanges(clock));
    *TempoRelogio::canCount = true;

    // A tap on the floor wakes her at once, and she walks.
    const QPointF standing = component<Walker>().position;
    tap("place_Geladeira");
    driver().wait(0.5);
    EXPECT_NE(*component<Walker>().position, standing);

    ASSERT_TRUE(driver().waitUntil([&] { return closedAt >= 0; }, left));
    EXPECT_NEAR(closedAt - tickedAt, left, 0.05);
}

}  // namespace
}  // namespace solvira
