/*
 * Checks when components wake, sleep and end, and how the world's loop rests while time and timed
 * calls go on. Probes write their steps into one shared list, which shows the order across
 * components; takeSteps empties it, so an expectation covers what happened since the last taking.
 * The driver moves the world's time, while the device's timers run on real time, so tests that
 * involve both also put the thread to sleep.
 */
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTimer>
#include <thread>

#include "engine/Clock.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the steps that it takes, as "<objectName> <step>".
class Probe : public Component {
public:
    // Shared by the probes of a test and emptied by a restart of the application, which the last
    // test of this fixture relies on.
    static inline Static<QStringList> steps;
    static inline StaticEvent<int> ping;

    int frames = 0;
    int fixedSteps = 0;

    void note(const QString& step) const { *steps << objectName() + ' ' + step; }

    Routine noteAfter(double delay) {
        co_await seconds(delay);
        note("waited");
    }

    // The second wait begins when the first has ended, so the notes come one and two seconds of
    // scaled time after the start.
    Routine noteTwice() {
        co_await noteAfter(1);
        co_await noteAfter(1);
    }

protected:
    void onAwake() override { note("awake"); }
    void onEnable() override {
        note("enable");
        // Joined on enabling, so a probe that is hidden again no longer hears the event.
        listen(ping, [this](int) { note("ping"); });
    }
    void onStart() override { note("start"); }
    void onUpdate(double) override { ++frames; }
    void onFixedUpdate() override { ++fixedSteps; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onFocusChanged(bool hasFocus) override { note(hasFocus ? "focus" : "blur"); }
};

class Lifecycle : public AppTest {
protected:
    void SetUp() override {
        // SetUp runs for each test, but the static registers the type once in the process. It has
        // to stand before the scene is shown, so that the scene's QML can find the type.
        static const int registered = qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        Q_UNUSED(registered)
        showTestScene("engine/Probes.qml");
        scenes().add("Empty", "Engine/Scene.qml");
    }

    static QStringList takeSteps() { return std::exchange(*Probe::steps, {}); }
    static Probe& probe(const QString& name) { return *world().findByName<Probe>(name); }
    static void showPanel(bool shown) { scenes().activeItem()->setProperty("panelShown", shown); }
};

TEST_F(Lifecycle, ComponentsWakeByOrderThenDeclarationAndAllBeforeAnyStarts) {
    // Waking and enabling go together, one component after the other, and the starts follow when
    // the last has been enabled. The hidden panel is missing from the list, as it has not woken.
    EXPECT_THAT(takeSteps(), ElementsAre("early awake", "early enable", "a awake", "a enable", "b awake", "b enable",
                                         "early start", "a start", "b start"));
}

TEST_F(Lifecycle, AHiddenComponentSleepsAndHearsNothing) {
    takeSteps();
    showPanel(true);
    driver().frame();
    Probe& panel = probe("panel");
    // Both are due after one second, but hiding the panel ends the routine, so "waited" never
    // comes, while the call made by invokeAfter still does.
    panel.startRoutine(panel.noteAfter(1));
    panel.invokeAfter(1, [&] { panel.note("called"); });
    showPanel(false);
    Probe::ping(1);
    driver().wait(2);
    EXPECT_THAT(takeSteps(), ElementsAre("panel awake", "panel enable", "panel start", "panel disable", "early ping",
                                         "a ping", "b ping", "panel called"));
}

TEST_F(Lifecycle, ASceneChangeEndsTheSceneButNotPersistentComponents) {
    Probe* kept = world().addPersistent<Probe>();
    kept->setObjectName("kept");
    probe("a").invokeAfter(1, [] { FAIL() << "outlived its component"; });
    // Gives the new component its start, so that takeSteps can throw away its waking steps
    // together with those of the scene.
    driver().frame();
    takeSteps();

    driver().loadScene("Empty");
    driver().wait(2);
    // By now the scene's probes are gone, so the persistent one alone notes the change of focus.
    world().setFocus(false);
    EXPECT_THAT(takeSteps(), ElementsAre("early disable", "early destroy", "a disable", "a destroy", "b disable",
                                         "b destroy", "kept blur"));
}

TEST_F(Lifecycle, TheTimeScaleHoldsRoutinesAndFixedStepsButNotFrames) {
    Probe& a = probe("a");
    a.startRoutine(a.noteTwice());
    takeSteps();
    a.frames = a.fixedSteps = 0;

    // The driver's wait does not follow the scale: five seconds still bring 250 frames of 20 ms,
    // in which neither the routine nor the fixed steps move.
    service<Time>().setScale(0);
    driver().wait(5);
    EXPECT_THAT(takeSteps(), IsEmpty());
    EXPECT_EQ(a.frames, 250);
    EXPECT_EQ(a.fixedSteps, 0);

    // At double speed a routine's second passes in half a second of waiting. The two waits
    // together make two scaled seconds, which is 100 fixed steps of 0.02 s.
    service<Time>().setScale(2);
    driver().wait(0.5);
    EXPECT_THAT(takeSteps(), ElementsAre("a waited"));
    driver().wait(0.5);
    EXPECT_THAT(takeSteps(), ElementsAre("a waited"));
    EXPECT_NEAR(a.fixedSteps, 100, 1);
}

TEST_F(Lifecycle, ARepeatedCallKeepsItsRhythmAndCanCancelItself) {
    Probe& a = probe("a");
    int calls = 0;
    // The hundredth call is due at 0.5 + 99 * 0.03 = 3.47 s, just inside the wait. Frames come
    // every 0.02 s, so counting each interval from the frame that made the last call would stretch
    // it to 0.04 s and give about 76 calls.
    a.invokeRepeating(0.5, 0.03, [&] {
        if (++calls == 100) a.cancelInvokes();
    });
    driver().wait(3.5);
    EXPECT_EQ(calls, 100);
    driver().wait(1);
    EXPECT_EQ(calls, 100);
}

TEST_F(Lifecycle, AHeldLoadWaitsAndAnUnknownSceneChangesNothing) {
    // The load is held: it becomes ready but leaves the current scene standing until activation is
    // allowed. The failed load of an unknown name in between must not disturb it.
    const auto load = scenes().loadAsync("Empty", true);
    EXPECT_FALSE(scenes().load("Nowhere"));
    driver().wait(1);
    EXPECT_TRUE(load->isReady);
    EXPECT_TRUE(driver().log().contains("Nowhere"));
    EXPECT_EQ(driver().scene(), "engine/Probes.qml");

    load->allowSceneActivation = true;
    driver().frame();
    EXPECT_EQ(driver().scene(), "Empty");
}

TEST_F(Lifecycle, WhileNothingMovesTheWorldRestsAndTimeAndTimedCallsKeepTheirPace) {
    scenes().load("Empty");
    driver().wait(3);
    const Time& time = service<Time>();
    const qint64 framesBefore = time.frame();
    const double start = time.realNow();
    const QDateTime calendar = service<Clock>().now();
    double calledAt = 0;
    world().addPersistent<Component>()->invokeAfter(2.5, [&] { calledAt = time.realNow(); });

    driver().wait(10);
    EXPECT_NEAR(calledAt - start, 2.5, 0.02);
    EXPECT_NEAR(time.realNow() - start, 10, 0.001);
    EXPECT_EQ(calendar.msecsTo(service<Clock>().now()), 10000);
    EXPECT_LE(time.frame() - framesBefore, 30) << "a running loop would have taken 600";

    const qint64 beforeTap = time.frame();
    driver().tap(QPointF(540, 960));
    driver().wait(0.1);
    // A tenth of a second holds five frames of 20 ms, so the loop has to run without a pause after
    // the tap.
    EXPECT_GE(time.frame() - beforeTap, 5) << "a tap wakes the loop";
}

// A timer of the device, such as a mouse area's press and hold left running, or a call from another thread, may wake a
// resting loop a frame or two before a wait ends: the wait still ends on its own frame, as in a loop that took every
// frame.
TEST_F(Lifecycle, AWakeJustBeforeAWaitEndsDelaysItNot) {
    scenes().load("Empty");
    const Time& time = service<Time>();
    Component& holder = *world().addPersistent<Component>();
    QTimer deviceTimer;
    deviceTimer.setSingleShot(true);
    constexpr double kFrame = Driver::kFrameMilliseconds / 1000.0;
    for (const bool byTimer : {true, false}) {
        for (const int framesEarly : {1, 2, 3}) {
            SCOPED_TRACE(
                QString("%1, %2 frames early").arg(byTimer ? "a timer" : "a call").arg(framesEarly).toStdString());
            driver().wait(3);
            // Halfway through a frame, and halfway between two of the rest's frames of the second.
            const double due = std::ceil(time.now()) + 2.5 + kFrame / 2;
            // The first frame that is not before the due time. If now is 7.3, the call is due at
            // 10.51, between the frames at 10.50 and 10.52, and so is made at 10.52.
            const double frameOfTheEnd = due + kFrame / 2;
            double calledAt = -1;
            holder.invokeAfter(due - time.now(), [&] { calledAt = time.now(); });
            driver().wait(frameOfTheEnd - framesEarly * kFrame - time.now());
            if (byTimer) {
                // Due by the next frame, which then handles it before it moves the clock.
                deviceTimer.start(1);
                // The timer runs on real time, which the driver's wait does not spend, so the
                // thread sleeps until it is surely due.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else {
                // Does nothing itself; being queued, it leaves an event that wakes the loop when
                // events are next handled.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
            }
            ASSERT_TRUE(driver().waitUntil([&] { return calledAt >= 0; }, 1));
            EXPECT_NEAR(calledAt, frameOfTheEnd, 0.001);
        }
    }
}

TEST_F(Lifecycle, TimersThatChangeNothingShownEndNoRest) {
    scenes().load("Empty");
    driver().wait(3);
    // Once it has grown this far the toolkit's font cache looks every ten seconds of real time for fonts to let go.
    for (int size = 8; size < 400; ++size) {
        QFont font("Andika");
        font.setPixelSize(size);
        static_cast<void>(QFontMetricsF(font).horizontalAdvance("Solvira"));
    }
    driver().wait(1);
    const Time& time = service<Time>();
    const qint64 before = time.frame();
    // The preferences are written a quarter of a second of real time after a change.
    service<Preferences>().setInt("lifecycle_check", 1);
    constexpr int kTenths = 110;
    // Moves the world's time and real time on together, a tenth of a second a turn. The eleven
    // seconds outlast both the font cache's ten and the delay of the preferences.
    for (int tenth = 0; tenth < kTenths; ++tenth) {
        driver().wait(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // At rest the loop takes one frame a second: 110 / 10 = 11, and one more for where the count
    // begins.
    EXPECT_LE(time.frame() - before, kTenths / 10 + 1);
}

TEST_F(Lifecycle, ARestartForgetsStaticState) {
    driver().restart({});
    // SetUp's scene had filled the list with waking steps, and nobody took them before the
    // restart.
    EXPECT_THAT(takeSteps(), IsEmpty());
    const double before = service<Time>().now();
    driver().wait(1);
    EXPECT_NEAR(service<Time>().now() - before, 1, 0.001);
}

TEST(Event, ListenersMayLeaveAndJoinWhileItIsRaised) {
    Event<> event;
    std::string heard;
    Subscription second;
    Subscription third;
    Subscription first = event.subscribe([&] {
        heard += '1';
        // The lambda goes on using its captures after this, so the event must keep a listener
        // alive until its call returns.
        first.reset();
        second.reset();
        third = event.subscribe([&] { heard += '3'; });
    });
    second = event.subscribe([&] { heard += '2'; });
    event();
    event();
    // The first raising gives "1": the second listener has left before its turn, and the third has
    // joined too late to be heard. The next raising gives "3".
    EXPECT_EQ(heard, "13");
}

}  // namespace
}  // namespace solvira
