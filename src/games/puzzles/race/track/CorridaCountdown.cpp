/*
 * Runs the countdown as a routine that sets `textCount` and plays a sound at each step, then
 * empties the text.
 */
#include "games/puzzles/race/track/CorridaCountdown.h"

#include "engine/App.h"
#include "platform/Audio.h"

namespace solvira {
namespace {

constexpr auto kGoText = "JÁ";
constexpr double kGoSeconds = 0.8;

}  // namespace

// A countdown still running is stopped first, or both would write `textCount` in turn.
void CorridaCountdown::play() {
    stopAllRoutines();
    startRoutine(countDown());
}

// The go text is swapped for its phrase; digits pass unchanged.
void CorridaCountdown::changeText(const QString& text) {
    textCount = text == kGoText ? phrase("Ja") : text;
}

Routine CorridaCountdown::countDown() {
    for (int left = kSeconds; left > 0; --left) {
        changeText(QString::number(left));
        service<Audio>().playEffect("race/sound/count");
        co_await seconds(1);
    }
    changeText(kGoText);
    service<Audio>().playEffect("race/sound/go");
    co_await seconds(kGoSeconds);
    desactiveObject();
}

}  // namespace solvira
