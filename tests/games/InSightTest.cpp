#include "engine/Table.h"
#include "engine/stage/Scenes.h"
#include "games/puzzles/cards/ContadorAnswerConfig.h"
#include "games/puzzles/cards/ContadorManager.h"
#include "games/puzzles/faces/RostosGameManager.h"
#include "games/puzzles/race/typing/CorridaWordDisplay.h"
#include "games/puzzles/sequence/ImasManager.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/market/planning/tempoLista.h"
#include "support/GameTest.h"
#include "support/Sight.h"
#include "support/Training.h"
#include "training/level/TempoRelogio.h"

namespace solvira {
namespace {

// An older player: a tap about every 1.5 s, and a second to see what is new.
constexpr double kThinkingTime = 1.5;
// One frame of slack, as an animation's start may shift by one.
constexpr double kFrame = Driver::kFrameMilliseconds / 1000.0;

/// The first thing that each game shows to be seen, remembered or counted, reached as a player reaches it: from a
/// training round's panel, through its Continue.
class InSight : public GameTest {
protected:
    explicit InSight(Jogo jogo) : GameTest(jogo) {}

    /// The round's panel waits for the player however long it is read, and Continue leads to the next round.
    void goOnFromThePanel() {
        const QPointer<QQuickItem> before = scenes().activeItem();
        tapWhenReady("roundProgress", 20);
        driver().wait(10);
        ASSERT_EQ(scenes().activeItem(), before) << "the next round began by itself";
        tapAndAwaitScene("nextRoundButton");
    }

    const QQuickItem* shown(const QString& name) { return driver().find(name); }
};

class ImasInSight : public InSight {
protected:
    ImasInSight() : InSight(Jogo::Imas) {}

    static const ImasManager& game() { return *world().find<ImasManager>(); }

    void playSequences() {
        while (!game().ended) {
            std::vector<int> seen;
            int lit = game().lit;
            ASSERT_TRUE(driver().waitUntil(
                [&] {
                    if (std::exchange(lit, game().lit) != lit && lit >= 0) seen.push_back(lit);
                    return *game().stage == ImasManager::Answering;
                },
                30));
            for (const int magnet : seen) {
                driver().wait(kThinkingTime);
                driver().tap("magnet_" + QString::number(magnet));
            }
        }
    }
};

TEST_F(ImasInSight, TheFirstNoteOfTheNextRoundLightsInViewAndStaysLitItsTime) {
    startTraining(2, 2);
    playSequences();
    goOnFromThePanel();

    // A sequence opens with the magnet of the first id.
    const Sighting first = watchSighting(
        driver(), [&] { return shown("magnet_0"); }, [] { return *game().lit == 0; });
    ASSERT_TRUE(first.appeared);
    EXPECT_FALSE(first.shownCovered) << qPrintable(first.hiddenBy);
    EXPECT_GE(first.clearBefore, table<ImasLevelsSO>().secondsToNotice);
    EXPECT_GE(first.seen + 2 * kFrame, table<ImasLevelsSO>().level[1].highlightTime);
}

class CardsInSight : public InSight {
protected:
    CardsInSight() : InSight(Jogo::Contador) {}

    static const ContadorManager& game() { return *world().find<ContadorManager>(); }

    void playRound() {
        tapWhenReady("startButton");
        ASSERT_TRUE(driver().waitUntil([&] { return *game().stage == ContadorManager::Question; }, 90));
        driver().wait(kThinkingTime);
        tapWhenReady("answer_" + QString::number(*game().numeroCartasCertas));
        driver().wait(kThinkingTime);
        tapWhenReady("confirmButton");
    }
};

TEST_F(CardsInSight, TheNextTargetStaysInViewItsTimeAndATapMeantForThePanelCannotStartIt) {
    startTraining(2, 2);
    playRound();
    const QPointF continueSpot = [&] {
        tapWhenReady("roundProgress", 20);
        return driver().areaOf("nextRoundButton").center();
    }();
    goOnFromThePanel();

    // An older hand taps Continue again, since the new round took a moment to come.
    int frames = 0;
    bool startedByTheSecondTap = false;
    const double studied = secondsInSightUntil(
        driver(), [&] { return shown("targetCard"); },
        [&] {
            if (++frames == 40) {
                driver().tap(continueSpot);
                startedByTheSecondTap = *game().stage != ContadorManager::Target;
            }
            return driver().canTap("startButton");
        });
    EXPECT_FALSE(startedByTheSecondTap);
    EXPECT_GE(studied + kFrame, game().secondsToStudyTarget());
    EXPECT_GE(game().secondsToStudyTarget(), 2);
}

/// The other games, entered from the day's challenge as the hub leads there: the description, then its Play.
struct FirstView {
    Jogo jogo;
    /// The item where the first thing to be seen is shown.
    std::function<const QQuickItem*(Driver&)> place;
    /// Whether it is being shown.
    std::function<bool()> shown;
    /// How long it must then be in view, uncovered, without a break.
    double seconds;
    /// How long its place must have been in view before it appeared.
    std::function<double()> notice = [] { return 0.0; };
};

class EveryGameInSight : public GameTest, public testing::WithParamInterface<FirstView> {
protected:
    EveryGameInSight() : GameTest(GetParam().jogo) {}
};

TEST_P(EveryGameInSight, ItsFirstViewIsUncoveredAndStaysForItsTime) {
    const FirstView& view = GetParam();
    driver().loadScene(game.descriptionScene());
    enterTraining(game.id, 5, 2);
    driver().wait(kThinkingTime);
    tapAndAwaitScene("playButton");
    // The guide's words are read at an older pace, while the watch goes on.
    int frames = 0;
    const auto shownWhileReading = [&] {
        if (++frames % 75 == 0 && driver().canTap("SayDialogButton")) driver().tap("SayDialogButton");
        return view.shown();
    };
    const Sighting first = watchSighting(
        driver(), [&] { return view.place(driver()); }, shownWhileReading, 20);
    ASSERT_TRUE(first.appeared) << qPrintable(driver().scene());
    EXPECT_FALSE(first.shownCovered) << qPrintable(first.hiddenBy);
    EXPECT_GE(first.seen + kFrame, view.seconds);
    EXPECT_GE(first.clearBefore + kFrame, view.notice());
}

bool clockRuns() {
    return world().find<TempoRelogio>() && *TempoRelogio::canCount && *TempoRelogio::tempoAtual > 0;
}

std::function<const QQuickItem*(Driver&)> named(const char* name) {
    return [name](Driver& driver) { return driver.find(name); };
}

const QQuickItem* firstFigure(Driver& driver) {
    constexpr int kMostFigures = 60;
    for (int slot = 1; slot <= kMostFigures; ++slot) {
        if (const QQuickItem* figure = driver.find("figure_" + QString::number(slot))) return figure;
    }
    return nullptr;
}

const QQuickItem* firstKitten(Driver&) {
    const std::vector<GatinhosControl*> kittens = GatinhosControl::all();
    return kittens.empty() ? nullptr : kittens.front()->item();
}

bool faceShown() {
    return *world().find<RostosGameManager>()->gameState != RostosGameManager::IDLE;
}

bool wordShown() {
    const CorridaWordDisplay* word = world().find<CorridaWordDisplay>();
    return word && *word->shown;
}

bool listCountsDown() {
    const tempoLista* countdown = world().find<tempoLista>();
    return countdown && *countdown->barraTempo < 1;
}

INSTANTIATE_TEST_SUITE_P(, EveryGameInSight,
                         testing::Values(FirstView{Jogo::Rostos, named("faceWindow"), faceShown, 5,
                                                   [] { return table<RostosLevelsSO>().secondsToNotice; }},
                                         FirstView{Jogo::Corrida, named("wordCard"), wordShown, 2, [] { return 1.0; }},
                                         FirstView{Jogo::Origami, firstFigure, clockRuns, 5},
                                         FirstView{Jogo::Jardim, named("gardenPlot"), clockRuns, 5},
                                         FirstView{Jogo::Gatinhos, firstKitten, clockRuns, 5},
                                         FirstView{Jogo::Mercado, named("line"), listCountsDown, 10}),
                         [](const testing::TestParamInfo<FirstView>& view) {
                             return gameInfo(view.param.jogo).id.toStdString();
                         });

}  // namespace
}  // namespace solvira
