/*
 * Plays the race game on its on-screen keyboard: gets the lap started, then types each word or
 * lets it pass until the lap ends or extra time is offered. The lap must have started before words
 * are awaited, and each wait gives up with an exception instead of hanging. The centre of a key is
 * looked up once and then reused, so the keyboard has to stay where it is.
 */
#include "games/puzzles/race/RaceBot.h"

#include "engine/Time.h"

namespace solvira {
namespace {

constexpr double kSecondsPerKey = 0.7;
constexpr double kLongestWait = 30;
/// The lap runs on fixed steps of game time, so a higher time scale plays the same lap in fewer frames.
constexpr double kFastForward = 8;

}  // namespace

void RaceBot::awaitLap() {
    const CorridaGameManager& game = race();
    const Flowchart& script = *game.flowchart.get();
    const VirtualKeyboard& keys = keyboard();
    service<Time>().setScale(kFastForward);
    // Dialogue and practice words can come in any order before the start, so each turn waits for
    // whichever is next and answers it.
    while (!game.inGame) {
        if (!driver().waitUntil([&] { return game.inGame || script.waitsForTap || keys.keysActive; }))
            throw DriverError("the lap did not start");
        if (script.waitsForTap) {
            tapWhenReady("SayDialogButton");
        } else if (!game.inGame) {
            typeText(game.nextWord);
        }
    }
}

bool RaceBot::isStopped() {
    return race().ended || race().tempoExtra->shown;
}

// False means that the lap has stopped, which ends the typing loops. The stop is checked last, so
// it wins over keys that are still active.
bool RaceBot::awaitWord() {
    const CorridaGameManager& game = race();
    const VirtualKeyboard& keys = keyboard();
    if (!driver().waitUntil([&] { return keys.keysActive || game.ended || game.tempoExtra->shown; }, kLongestWait))
        throw DriverError("no word came, and the lap did not end");
    return !isStopped();
}

void RaceBot::tapKey(const QString& name) {
    const Time& time = service<Time>();
    // The pace counts from the call, and the tap's own two frames are taken off: with frames of
    // 0.1 s, waiting stops near 0.5 s and the tap ends near 0.7 s. At a time scale of 0 the clock
    // stands still, so the wait is skipped.
    const double due = time.now() + kSecondsPerKey;
    if (!keyCentres_.contains(name)) keyCentres_[name] = driver().areaOf(name).center();
    // A tap takes two frames.
    while (time.scale() > 0 && time.now() + 2 * time.delta() < due) driver().frame();
    driver().tap(keyCentres_[name]);
}

void RaceBot::typeText(const QString& text) {
    for (const QChar letter : text) {
        // A capital costs two taps: "Ab" is typed as shiftKey, keyA, keyB.
        if (letter.isUpper()) tapKey("shiftKey");
        tapKey(QString("key") + letter.toUpper());
    }
}

void RaceBot::missWord() {
    const VirtualKeyboard& keys = keyboard();
    if (!driver().waitUntil([&] { return !keys.keysActive || isStopped(); }, kLongestWait))
        throw DriverError("no obstacle came");
}

void RaceBot::typeWordSlowly(Slips& slips) {
    const CorridaGameManager& game = race();
    const VirtualKeyboard& keys = keyboard();
    const Time& time = service<Time>();
    // A copy, so that the loop notices when the game moves on to another word.
    const QString word = game.nextWord;
    const auto onShow = [&] { return keys.keysActive && !isStopped() && game.nextWord == word; };
    const double shownAt = time.now();
    double due = shownAt + olderPace::kSecondsToNotice;
    while (onShow() && keys.inputString->size() < word.size()) {
        // The position comes from what has been typed so far, so a tap that added nothing is tried
        // again.
        const QChar letter = word.at(keys.inputString->size());
        QString key = QString("key") + letter.toUpper();
        if (letter.isUpper() && !keys.shiftOn && !keys.capsOn) {
            key = "shiftKey";
        } else if (slips.next()) {
            // A slip hits the next letter of the alphabet, and Y in place of Z, which has none
            // after it.
            key = QString("key") + (letter.toUpper() == u'Z' ? u'Y' : QChar(letter.toUpper().unicode() + 1));
        }
        // Adds to the previous due time and not to the present one, so late frames do not slow the
        // pace.
        due += olderPace::kSecondsPerTap;
        if (!keyCentres_.contains(key)) keyCentres_[key] = driver().areaOf(key).center();
        // A tap takes two frames.
        while (onShow() && time.now() + 2 * time.delta() < due) driver().frame();
        if (!onShow()) return;
        driver().tap(keyCentres_[key]);
    }
    // Counts only words that have left the screen, from when they were shown.
    if (!onShow()) slowestWord = std::max(slowestWord, time.now() - shownAt);
}

void RaceBot::runLapSlowly(Slips& slips) {
    awaitLap();
    slowestWord = 0;
    service<Time>().setScale(kFastForward);
    while (awaitWord()) typeWordSlowly(slips);
}

void RaceBot::runLap(int missed) {
    awaitLap();
    finishLap(missed);
}

void RaceBot::finishLap(int missed) {
    service<Time>().setScale(kFastForward);
    for (int word = 0; awaitWord(); ++word) {
        if (word < missed) {
            missWord();
        } else {
            // Types only what is still missing: with "ca" of "cat" entered, just the "t".
            typeText(QString(race().nextWord).mid(keyboard().inputString->size()));
        }
    }
}

}  // namespace solvira
