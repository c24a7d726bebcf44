#pragma once

#include <functional>
#include <utility>

#include "support/AppTest.h"
#include "training/level/GameCatalog.h"

namespace solvira {

struct GameRecord;

/// What the end screen of a free-play level shows.
struct ShownResult {
    bool won = false;
    int stars = 0;
    int points = 0;
    int record = 0;
    bool newRecord = false;
};

/// The base of every game's tests and bots. The app is running, on an empty stage, when a test begins.
class GameTest : public AppTest {
protected:
    explicit GameTest(Jogo jogo) : game(gameInfo(jogo)) {}
    void SetUp() override { launch(); }

    /// Opens a level in free play, as the selector would.
    void playLevel(int level);
    /// Opens the first round of the game's daily challenge; the arguments are those of `enterTraining`.
    void startTraining(int level, int rounds = 0);
    /// Taps through the tutorial for as long as it waits for taps.
    void readDialogue();

    /// Waits for the win or the loss screen, a new record's badge included; throws when neither comes.
    ShownResult awaitResult(double limit = 15);
    /// Taps a button that leaves the scene, and waits for the next one, which may have the same name.
    void tapAndAwaitScene(const QString& button);
    /// Waits until the scene has been replaced, as after a training round; throws when it is not.
    void awaitNextScene(double limit = 15);
    /// Goes on from a finished training round as an older player would: true when the next round has begun, false when
    /// the challenge's end screen has come instead.
    bool goOnToTheNextRound();
    /// Enters the game's challenge near the top of the last tier and plays each of the rounds that a hard day asks,
    /// going on between them as an older player would. Gives the rounds and the seconds of game time they took.
    std::pair<int, double> playHardDay(const std::function<void()>& playRound);

    GameRecord& gameRecord() const;
    /// The value that the difficulty table holds for the next training round.
    int trainingLevel() const;
    static int coins();
    static void setCoins(int amount);
    /// The parameters, all as text, of the analytics events of this name so far. Lets the queue drain first.
    std::vector<Json> eventsNamed(const std::string& name);

    const GameInfo& game;
};

}  // namespace solvira
