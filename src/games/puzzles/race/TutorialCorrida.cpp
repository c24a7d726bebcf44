/*
 * Gives the flowchart its controls over the scene before the lap and leads into the lap itself.
 * Ending or skipping the tutorial restores what it had hidden; the countdown then leads through
 * startLap to lapStart, which ignores a repeated call.
 */
#include "games/puzzles/race/TutorialCorrida.h"

#include "engine/World.h"
#include "games/puzzles/race/track/CorridaParallaxer.h"

namespace solvira {
namespace {

constexpr double kFirstStrideSeconds = 0.2;
constexpr double kSuccessSeconds = 0.5;

}  // namespace

void TutorialCorrida::setRunning(bool running) {
    fundoTutorial = running;
    desativarBotoes(running);
    DesativarObjs(!running);
    MostraTempo(!running);
    activateKeyboard(!running);
}

void TutorialCorrida::clickSkipTutorial() {
    if (skipTutorial) return;
    // Set first, so a second click returns at once and starts no second countdown.
    setTutorial(true);
    Flowchart& flowchart = *corridaManager->flowchart.get();
    flowchart.setVariable("pulouTutorial", true);
    flowchart.send("PularTutorial");
    flowchart.stopAllBlocks();
    // Goes to the manager directly, because this class's own hideWord does nothing unless
    // canHideWord is set.
    corridaManager->hideWord();
    DesativarIndicadores();
    FimTutorial();
    activeCountDown();
}

void TutorialCorrida::activeCountDown() {
    activateKeyboard(true);
    textCountDown->play();
    invokeAfter(CorridaCountdown::kSeconds, [this] { startLap(); });
}

void TutorialCorrida::startLap() {
    corridaManager->playerAnimator->setTrigger("Start");
    invokeAfter(kFirstStrideSeconds, [this] { corridaManager->lapStart(); });
}

void TutorialCorrida::hideWord() {
    if (!canHideWord) return;
    CorridaGameManager::OnWordStatus(WordStatus::SUCCESS);
    invokeAfter(kSuccessSeconds, [this] { corridaManager->hideWord(); });
}

void TutorialCorrida::DesativarIndicadores() {
    indicadorUI = QString();
    shiftIndicator = false;
}

void TutorialCorrida::pararJogo(int estado) {
    corridaManager->pararJogo(estado);
    // Only 1 enables the scenery, whereas the manager resumes the run for any value but 0.
    for (CorridaParallaxer* layer : world().findAll<CorridaParallaxer>(true)) layer->setEnabled(estado == 1);
}

void TutorialCorrida::atualizaEstadoTutorial(bool estado) {
    corridaManager->setTutorial(estado);
    pausarSpawnObstaculos(estado);
}

void TutorialCorrida::pausarSpawnObstaculos(bool estado) {
    // True also cancels the next obstacle; false schedules one again, but in training only.
    if (estado) {
        corridaManager->cancelPlaceObstacle();
    } else {
        corridaManager->backPlaceObstacle();
    }
}

}  // namespace solvira
