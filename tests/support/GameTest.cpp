#include "support/GameTest.h"

#include <QQuickItem>

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "support/Training.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeSO.h"
#include "training/level/results/GameOverGeneral.h"

namespace solvira {

void GameTest::playLevel(int level) {
    if (DesafioDiarioManager* daily = DesafioDiarioManager::instance()) daily->VoltouPraCidade();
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
    for (driver().wait(kReadingTime); driver().canTap("SayDialogButton"); driver().wait(kReadingTime))
        driver().tap("SayDialogButton");
}

ShownResult GameTest::awaitResult(double limit) {
    const GameOverGeneral& screen = component<GameOverGeneral>();
    if (!driver().waitUntil([&] { return screen.pontuacaoObj || screen.failObj; }, limit))
        throw DriverError("no end screen came in " + driver().scene());
    return {screen.pontuacaoObj, screen.estrelas, screen.pontos, screen.record, screen.recordBeaten};
}

void GameTest::tapAndAwaitScene(const QString& button) {
    const QPointer<QQuickItem> before = scenes().activeItem();
    tapWhenReady(button);
    if (before) awaitNextScene();
}

void GameTest::awaitNextScene(double limit) {
    // A player reads the sheet of a finished round, which waits for its button, and taps on.
    constexpr double kReadingSeconds = 2.5;
    const QPointer<QQuickItem> before = scenes().activeItem();
    const auto replaced = [&] { return before != scenes().activeItem(); };
    const auto choice = [&] { return replaced() || driver().canTap("nextRoundButton"); };
    if (driver().waitUntil(choice, limit) && !replaced()) {
        driver().wait(kReadingSeconds);
        // The first run leads on by itself.
        if (driver().canTap("nextRoundButton")) driver().tap("nextRoundButton");
    }
    if (!driver().waitUntil(replaced, limit)) throw DriverError("nothing followed " + driver().scene());
    driver().frame();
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
    if (!driver().waitUntil([&] { return queue.empty(); }, 2.0 * static_cast<double>(queue.size() + 1)))
        throw DriverError("the analytics queue did not drain");

    std::vector<Json> found;
    const Json state = driver().state();
    for (const Json& event : state["events"]) {
        if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
}

}  // namespace solvira
