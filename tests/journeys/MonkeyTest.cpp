/*
 * Plays the app at random and fails on the first warning, or when a scene offers nothing to tap
 * for too long. MonkeyPlay launches the app once for each seed and calls Monkey::act() over and
 * over; each call draws one habit by weight and carries it out through the driver or a service.
 * What a habit changes, such as the date or the network, stays in force for the events after it.
 */
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Reachability.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

constexpr int kSeeds = 10;
constexpr int kEventsPerSeed = 1000;
constexpr double kLongestWithoutControls = 20;

/// Does what a restless player might, in any order.
class Monkey {
public:
    Monkey(Driver& driver, quint32 seed) : driver_(driver), random_(seed) {}

    void act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {
            {550, &Monkey::tapControl}, {100, &Monkey::tapAnywhere}, {90, &Monkey::drag},    {40, &Monkey::goBack},
            {30, &Monkey::type},        {140, &Monkey::linger},      {10, &Monkey::network}, {10, &Monkey::focus},
            {7, &Monkey::changeDate},   {20, &Monkey::jumpToScene},  {3, &Monkey::restart}};
        // The weights add up to 1000, the bound of the draw, so a weight is its habit's share in
        // thousandths; a smaller sum would leave draws that do nothing. A draw of 660 falls to
        // 110, then 10, then -80 at the third entry, so the monkey drags.
        int draw = random_.range(0, 1000);
        for (const Habit& habit : kHabits) {
            if ((draw -= habit.weight) < 0) return (this->*habit.act)();
        }
    }

private:
    std::vector<ScreenItem> usable() {
        std::vector<ScreenItem> items = driver_.items();
        std::erase_if(items, [](const ScreenItem& item) {
            return item.kind == ScreenItem::Kind::Text || !item.enabled || !item.reachable;
        });
        return items;
    }

    QPointF anywhere() {
        const QSizeF canvas = service<Stage>().canvas().size();
        return {random_.real(0, canvas.width() - 1), random_.real(0, canvas.height() - 1)};
    }

    void tapControl() {
        std::vector<ScreenItem> controls = usable();
        // The limit is tested before each wait: the wait at 20 still happens, and the throw comes
        // at 20.5, after 41 waits of half a second.
        for (double waited = 0; controls.empty(); waited += 0.5) {
            if (waited > kLongestWithoutControls) throw DriverError("no way out of " + driver_.scene());
            driver_.wait(0.5);
            controls = usable();
        }
        const QPointF point = random_.pick(controls).area.center();
        driver_.tap(point);
        if (random_.chance(0.1)) driver_.tap(point);
        driver_.wait(random_.real(0, 0.6));
    }

    void tapAnywhere() { driver_.tap(anywhere()); }
    void drag() { driver_.drag({anywhere(), anywhere()}); }
    void goBack() { driver_.key(Qt::Key_Escape); }
    void linger() { driver_.wait(random_.real(0, random_.chance(0.1) ? 15 : 2)); }
    void network() { service<Reachability>().setOnline(random_.chance(0.7)); }
    void restart() { driver_.restart(LaunchOptions().firstScene); }

    void type() {
        static const QStringList kTexts = {"Conceição", "ana@example.com", "29022000", "25", " ", "<b>../x", "casa"};
        driver_.type(random_.pick(kTexts));
    }

    void focus() {
        world().setFocus(false);
        driver_.wait(random_.real(0, 1));
        // The focus is given back before the habit ends, so later events do not go to an app in
        // the background.
        world().setFocus(true);
    }

    void changeDate() {
        constexpr int kHour = 3600;
        service<Clock>().set(service<Clock>().now().addSecs(random_.range(-30, 24 * 4) * kHour));
    }

    /// Taps alone would seldom get past the first screens.
    void jumpToScene() {
        QStringList names = scenes().names();
        // Numbered scenes, such as a game's levels, would crowd out the rest. Each stays in the
        // draw one time in ten, so of 36 levels about four remain.
        names.removeIf([this](const QString& name) { return name.back().isDigit() && random_.chance(0.9); });
        // The jump may cut a scene off while it has time slowed or stopped, and that scale must
        // not carry over into the next one.
        service<Time>().setScale(1);
        driver_.loadScene(random_.pick(names));
    }

    Driver& driver_;
    Random random_;
};

class MonkeyPlay : public AppTest, public testing::WithParamInterface<int> {};

// SOLVIRA_MONKEY_EVENTS sets a longer run for each seed.
TEST_P(MonkeyPlay, FindsNoCrashWarningOrDeadEnd) {
    options.seed = GetParam();
    options.language = GetParam() % 2 == 0 ? Language::Portuguese : Language::English;
    Monkey monkey(launch(LaunchOptions().firstScene), GetParam());
    // The variable can only lengthen the run: unset it reads as 0, and the 1000 events stand.
    const int events = std::max(kEventsPerSeed, qEnvironmentVariableIntValue("SOLVIRA_MONKEY_EVENTS"));
    for (int event = 0; event < events; ++event) {
        // Noted before the event, which may itself change the scene.
        const QString scene = driver().scene();
        monkey.act();
        ASSERT_THAT(driver().takeWarnings(), testing::IsEmpty())
            << "at event " << event << " in " << scene.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlay, testing::Range(0, kSeeds));

}  // namespace
}  // namespace solvira
