#pragma once

#include <QHash>

#include "games/puzzles/race/CorridaGameManager.h"
#include "support/GameTest.h"
#include "support/OlderPlayer.h"

namespace solvira {

/// Plays the race by touch, at an older player's pace.
class RaceBot : public GameTest {
protected:
    RaceBot() : GameTest(Jogo::Corrida) {}

    CorridaGameManager& race() { return component<CorridaGameManager>(); }
    VirtualKeyboard& keyboard() { return component<VirtualKeyboard>(); }

    /// Follows the tutorial and the notices, if there are any, until the lap runs.
    void awaitLap();
    /// Waits for a word that can be typed; false when the lap ends or an offer stops it first.
    bool awaitWord();
    /// Taps the keys of a text, with shift before each capital.
    void typeText(const QString& text);
    /// Lets the word on show run into its obstacle.
    void missWord();
    /// Plays from the scene's start until the lap ends or an offer stops it; the first `missed` words are not typed.
    void runLap(int missed = 0);
    /// Plays the rest of a running lap likewise.
    void finishLap(int missed = 0);
    /// Plays from the scene's start as an older player: a second to notice each word, then a key every 1.5 s, a wrong
    /// letter among every ten keys, and shift before each capital.
    void runLapSlowly(Slips& slips);
    /// The seconds from a word's showing to its last letter, for the slowest word of that lap that was typed in time.
    double slowestWord = 0;

private:
    bool isStopped();
    void tapKey(const QString& name);
    /// Types the word on show at the older pace until it is complete or gone.
    void typeWordSlowly(Slips& slips);

    /// Looked up once: a search by name walks the whole scene.
    QHash<QString, QPointF> keyCentres_;
};

}  // namespace solvira
