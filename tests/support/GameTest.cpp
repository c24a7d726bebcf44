/*
 * Carries a test through levels, training rounds and their end screens at a player's pace.
 * playLevel opens one level directly, while startTraining enters a training that
 * goOnToTheNextRound then leads from round to round. Waits that run out throw a DriverError, so a
 * stuck game stops the test where it happened. The remaining helpers read or set the player's save
 * and collect the analytics events.
 */
#include "support/GameTest.h"

#include <QQuickItem>
#include <iostream>

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Time.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "support/OlderPlayer.h"
#include "support/Training.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeSO.h"
#include "training/level/results/GameOverGeneral.h"

namespace solvira {

void GameTest::playLevel(int level) {
    if (DesafioDiarioManager* daily = DesafioDiarioManager::instance()) daily->VoltouPraCidade();
    // Stored before the scene is loaded, so that the level is in place when the scene starts.
    service<Preferences>().setInt(game.levelKey(), game.storedLevel(level));
    driver().loadScene(game.sceneOfLevel(level));
    driver().frame();
}

void GameTest::startTraining(int level, int rounds) {
    driver().loadScene(enterTraining(game.id, level, rounds));
    driver().frame();
}

void GameTest::readDialogue() {
    constexpr double kReadingTime = 0.4;
    // Waits before each look, as the next dialogue needs a moment to appear. The loop ends at the
    // first look that finds no button to tap.
    for (driver().wait(kReadingTime); driver().canTap("SayDialogButton"); driver().wait(kReadingTime))
        driver().tap("SayDialogButton");
}

ShownResult GameTest::awaitResult(double limit) {
    const GameOverGeneral& screen = component<GameOverGeneral>();
    // Either object marks the end of a game, so a lost one ends the wait as well.
    if (!driver().waitUntil([&] { return screen.pontuacaoObj || screen.failObj; }, limit))
        throw DriverError("no end screen came in " + driver().scene());
    return {screen.pontuacaoObj, screen.estrelas, screen.pontos, screen.record, screen.recordBeaten};
}

void GameTest::tapAndAwaitScene(const QString& button) {
    const QPointer<QQuickItem> before = scenes().activeItem();
    tapWhenReady(button);
    // Without an active scene before the tap there is nothing to compare with, so no change is
    // awaited.
    if (before) awaitNextScene();
}

void GameTest::awaitNextScene(double limit) {
    // A player reads the sheet of a finished round, which waits for its button, and taps on.
    constexpr double kReadingSeconds = 2.5;
    const QPointer<QQuickItem> before = scenes().activeItem();
    // The pointer turns null when the old scene is deleted. Until a new one is active both sides
    // are null, which counts as not yet replaced.
    const auto replaced = [&] { return before != scenes().activeItem(); };
    const auto choice = [&] { return replaced() || driver().canTap("nextRoundButton"); };
    if (driver().waitUntil(choice, limit) && !replaced()) {
        driver().wait(kReadingSeconds);
        // The first run leads on by itself.
        if (driver().canTap("nextRoundButton")) driver().tap("nextRoundButton");
    }
    // Has the full limit to itself, so the call may take about twice the limit plus the reading
    // time.
    if (!driver().waitUntil(replaced, limit)) throw DriverError("nothing followed " + driver().scene());
    driver().frame();
}

bool GameTest::goOnToTheNextRound() {
    // The screens between rounds run at the normal pace, whatever the round ran at.
    service<Time>().setScale(1);
    const QPointer<QQuickItem> before = scenes().activeItem();
    // Either a new scene or continuarButton ends the wait. The button belongs to the end of the
    // training, which makes the function return false and stops the loop in playHardDay.
    const auto moved = [&] { return before != scenes().activeItem() || driver().canTap("continuarButton"); };
    const auto offered = [&] { return moved() || driver().canTap("nextRoundButton"); };
    if (!driver().waitUntil(offered, 30)) throw DriverError("nothing followed the round in " + driver().scene());
    if (!moved()) {
        driver().wait(olderPace::kSecondsToNotice + olderPace::kSecondsPerTap);
        if (driver().canTap("nextRoundButton")) driver().tap("nextRoundButton");
        if (!driver().waitUntil(moved, 15)) throw DriverError("the next round did not come");
    }
    driver().frame();
    return !driver().canTap("continuarButton");
}

std::pair<int, double> GameTest::playHardDay(const std::function<void()>& playRound) {
    const Time& time = service<Time>();
    const double start = time.now();
    startTraining(kLastLevel - 3);
    int rounds = 0;
    // The first round has already been started, so it is played before asking for another.
    do {
        playRound();
        ++rounds;
    } while (goOnToTheNextRound());
    const double seconds = time.now() - start;
    std::cout << game.id.toStdString() << ", a hard day's " << rounds << " rounds took " << seconds / 60
              << " minutes\n";
    return {rounds, seconds};
}

GameRecord& GameTest::gameRecord() const {
    return *playerSave().gameRecord(game.id);
}

int GameTest::trainingLevel() const {
    return DificuldadeSO::instance().find(game.id)->dificuldade;
}

int GameTest::coins() {
    return playerSave().carteira.saldo;
}

void GameTest::setCoins(int amount) {
    playerSave().carteira.SetData(amount);
}

std::vector<Json> GameTest::eventsNamed(const std::string& name) {
    const auto& queue = EventsHandler::instance().eventsQueue;
    // Allows two seconds for each waiting event and two more: with 4 in the queue, 10 seconds. The
    // limit is fixed when the wait begins, while the queue is looked at anew each time.
    if (!driver().waitUntil([&] { return queue.empty(); }, 2.0 * static_cast<double>(queue.size() + 1)))
        throw DriverError("the analytics queue did not drain");

    std::vector<Json> found;
    // Read only after the queue is empty, so that events still waiting are not missed.
    const Json state = driver().state();
    for (const Json& event : state["events"]) {
        if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
}

}  // namespace solvira
