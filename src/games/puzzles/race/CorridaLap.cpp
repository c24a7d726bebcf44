/*
 * Plays out the lap: words appear, typing is judged, and obstacles test the result. A fully typed
 * word sets sprint, and the next obstacle spends it; without sprint the runner stumbles. Each
 * obstacle met then schedules another word or, when none are left, the finish line. Obstacles come
 * on a timer of their own, which renews itself until the finish line or the end of the lap stops
 * it. The same word and typing code serves the tutorial, where inGame is still false.
 */
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "games/puzzles/race/CorridaGameManager.h"
#include "games/puzzles/race/rules/CorridaTrack.h"
#include "games/puzzles/race/track/CorridaParallaxer.h"

namespace solvira {
namespace {

constexpr double kSecondsBeforeWord = 1;
constexpr double kPracticeWordLingers = 0.5;
// A ceiling, not a deduction: after ten errors there are still 2 stars, and a lap already down to
// 1 stays there.
constexpr int kStarsAfterError = 2;

}  // namespace

// Words and typing.

void CorridaGameManager::selectWordsFreeMode() {
    words = drawWords(levelDesign(), level, infinite_, obstacleCount, service<Random>());
}

QString CorridaGameManager::selectWordsTraning() const {
    return drawWords(levelDesign(), level, infinite_, 1, service<Random>()).front();
}

void CorridaGameManager::scheduleWord() {
    showWordCall_ = invokeAfter(kSecondsBeforeWord, [this] { showWord(); });
}

// Words leave the list as they are shown, so an empty list means that the last one has been on
// show.
bool CorridaGameManager::showWord() {
    if (words.isEmpty()) return false;
    present(words.takeFirst());
    return true;
}

bool CorridaGameManager::showWordTutorial() {
    present(QChar(service<Random>().range('a', 'z' + 1)));
    return true;
}

void CorridaGameManager::present(const QString& word) {
    nextWord = word;
    scoredLetters_ = 0;
    OnNextWord(word);
    virtualKeyboard->toggleKeys(true);
    OnWordStatus(WordStatus::APPEAR);
}

void CorridaGameManager::hideWord() {
    virtualKeyboard->clearInput();
    virtualKeyboard->toggleKeys(false);
    OnWordStatus(WordStatus::VANISH);
    setTyped({});
}

void CorridaGameManager::setTyped(const QString& typed) {
    curWord = typed;
    OnNextTypying(curWord);
}

// The keyboard hands over the whole text typed so far, not one letter, so it is compared with the
// start of the word.
void CorridaGameManager::verifyTyping(const QString& typed) {
    setTyped(typed);
    if (nextWord->startsWith(typed)) {
        acceptLetter();
    } else {
        rejectLetter();
    }
}

void CorridaGameManager::acceptLetter() {
    // With "casa", typing "ca" scores 2. Erasing the "a" and typing it again scores nothing, and
    // "cas" scores the third.
    if (curWord.size() > scoredLetters_) {
        scoredLetters_ = curWord.size();
        ++_rightTypesCount;
    }
    OnWordStatus(WordStatus::IDLE);
    if (curWord != *nextWord) return;

    OnWordStatus(WordStatus::SUCCESS);
    sprint = true;
    setTyped({});
    virtualKeyboard->toggleKeys(false);
    somCorridaManager(kWordSound);
    // The only word outside a lap is the tutorial's.
    if (!inGame) closeTutorial();
}

void CorridaGameManager::rejectLetter() {
    OnWordStatus(WordStatus::ERROR);
    // curWord still holds the wrong text here. For "casa", "cx" is cut back to "c", and the
    // keyboard is then given the same text so that both agree on the next key.
    setTyped(commonPrefix(curWord, nextWord));
    virtualKeyboard->UpdateInput(curWord);
    somCorridaManager(kErrorSound);
    ++_wrongTypesCount;
    alterarEstrelas(kStarsAfterError);
}

void CorridaGameManager::closeTutorial() {
    // A skipped tutorial hides the word by itself and must not send its ending as well.
    if (flowchart->variable("pulouTutorial").toBool()) return;
    flowchart->send("finalTutorial");
    invokeAfter(kPracticeWordLingers, [this] { hideWord(); });
}

// The runner.

void CorridaGameManager::setSpeed(double speed) {
    // Listeners hear of changes only, although recalculateSpeed comes here on every fixed step of
    // the lap.
    if (speed == currentSpeed) return;
    currentSpeed = speed;
    OnUpdateSpeed(speed);
}

void CorridaGameManager::recalculateSpeed() {
    setSpeed(nextSpeed(currentSpeed, sprint, Time::kFixedStep));
}

void CorridaGameManager::mudarVelocidadeCenario(double factor) const {
    for (CorridaParallaxer* layer : world().findAll<CorridaParallaxer>()) layer->mutiplicarVelocidade(factor);
}

void CorridaGameManager::pararJogo(int estado) {
    const bool runs = estado != 0;
    playerAnimator->speed = runs ? 1 : 0;
    if (runs) playerAnimator->setTrigger("Start");
    // Resuming sets sprint without a typed word; lapStart clears it before the real lap.
    sprint = runs;
    if (ultimoObstaculo) ultimoObstaculo->speed = runs ? highSpeed : 0;
    OnWordStatus(runs ? WordStatus::APPEAR : WordStatus::VANISH);
}

// Obstacles.

CorridaObstacle* CorridaGameManager::putOnTrack(const ObstacleTemplate& kind) {
    auto* obstacle = addComponent<CorridaObstacle>(kind, *currentSpeed);
    // Appended in order of arrival, which removePassedObstacles relies on when it looks at the
    // first entry only.
    obstacles.edit([&](QVariantList& list) { list.append(QVariant::fromValue(obstacle)); });
    return obstacle;
}

void CorridaGameManager::placeObstacle() {
    ultimoObstaculo = putOnTrack(service<Random>().pick(table<CorridaTrack>().obstacles));
    scheduleObstacle(infinite_.shorten(levelDesign().GetObstacleDelay(level)));
}

void CorridaGameManager::scheduleObstacle(double delay) {
    placeObstacleCall_ = invokeAfter(delay, [this] { placeObstacle(); });
}

void CorridaGameManager::backPlaceObstacle() {
    if (!training) return;
    // Without this a call still pending would run beside the new one, and each would go on
    // renewing itself.
    cancelPlaceObstacle();
    scheduleObstacle(infinite_.shorten(levelDesign().GetObstacleDelay(level)));
}

void CorridaGameManager::setTutorial(bool estado) {
    if (ultimoObstaculo) ultimoObstaculo->setEnabled(estado);
}

void CorridaGameManager::placeFinishLine() {
    // Both the clock and the last word can ask for the line in training; the second request does
    // nothing.
    if (std::exchange(finishLinePlaced, true)) return;
    putOnTrack(table<CorridaTrack>().finishLine);
    showWordCall_.stop();
    cancelPlaceObstacle();
}

void CorridaGameManager::removePassedObstacles() {
    // An empty list yields a null pointer here, so the test below covers it.
    auto* oldest = obstacles->value(0).value<CorridaObstacle*>();
    if (!oldest || !oldest->isGone()) return;
    // The entry goes before the object, so the list does not hold a pointer to a destroyed
    // obstacle.
    obstacles.edit([](QVariantList& list) { list.removeFirst(); });
    oldest->destroy();
}

void CorridaGameManager::hitObstacle(CorridaObstacle* obstacle, bool hitUp) {
    if (!inGame) return;
    // Must be taken before hideWord, which empties curWord. With "ca" typed of "casa" it is 2, and
    // stumble adds these as errors.
    const int lettersMissing = static_cast<int>(nextWord->size() - curWord.size());
    hideWord();
    if (finishLinePlaced) return;

    if (sprint) {
        clearObstacle(hitUp);
    } else {
        stumble(obstacle, hitUp, lettersMissing);
    }
    contadorProgresso += 1;
    if (words.isEmpty()) {
        placeFinishLine();
    } else {
        scheduleWord();
    }
}

void CorridaGameManager::clearObstacle(bool hitUp) {
    playerAnimator->setTrigger(hitUp ? "Duck" : "Jump");
    somCorridaManager(kClearSound);
    // Uses up the typed word, so the next obstacle needs a word of its own.
    stopRun();
    setSpeed(midSpeed);
}

void CorridaGameManager::stumble(CorridaObstacle* obstacle, bool hitUp, int lettersMissing) {
    playerAnimator->setTrigger(hitUp ? "UpHit" : "DownHit");
    startRoutine(hitEffect(obstacle));
    _wrongTypesCount += lettersMissing;
    relogio->TakeHit();
    alterarEstrelas(kStarsAfterError);
}

// The hit is judged early but felt once the obstacle reaches x = 0. It may be destroyed, or the
// lap may end, during the wait, so both are tested again after it.
Routine CorridaGameManager::hitEffect(QPointer<CorridaObstacle> obstacle) {
    while (inGame && obstacle && obstacle->x > 0) co_await nextFrame();
    if (!inGame || !obstacle) co_return;
    obstacle->hitPlayer = true;
    somCorridaManager(kHitSound);
    setSpeed(lowSpeed);
}

}  // namespace solvira
