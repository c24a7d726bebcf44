/*
 * Turns the race manager's events into the word panel's state: a new word resets the text and
 * width, typing fills the front part, and a status sets the flags.
 */
#include "games/puzzles/race/typing/CorridaWordDisplay.h"

#include "games/puzzles/race/CorridaGameManager.h"

namespace solvira {
namespace {

constexpr double kErrorSeconds = 0.7;

}  // namespace

void CorridaWordDisplay::onEnable() {
    listen(CorridaGameManager::OnNextWord, [this](const QString& word) { showWord(word); });
    listen(CorridaGameManager::OnNextTypying, [this](const QString& typed) { showTyping(typed); });
    listen(CorridaGameManager::OnWordStatus, &CorridaWordDisplay::showStatus);
}

void CorridaWordDisplay::showWord(const QString& word) {
    wordBG = word;
    wordFront = QString();
    width = minWidth + (wordSize + 1) * static_cast<double>(word.size());
}

// Input that does not begin the word is ignored, so a wrong letter does not reach `wordFront`.
void CorridaWordDisplay::showTyping(const QString& typed) {
    // A finished word stays whole, and a word that fades keeps its letters.
    if (shown && !success && wordBG->startsWith(typed)) wordFront = typed;
}

// Cancelling first keeps an earlier error's timer from ending a newer one too soon. `VANISH`
// leaves `success` and `error` as they were.
void CorridaWordDisplay::showStatus(WordStatus status) {
    cancelInvokes();
    shown = status != WordStatus::VANISH;
    if (!shown) return;
    success = status == WordStatus::SUCCESS;
    error = status == WordStatus::ERROR;
    if (error) invokeAfter(kErrorSeconds, [this] { backToNormal(); });
}

}  // namespace solvira
