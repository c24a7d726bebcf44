/*
 * Chooses the lesson for a level by its number and tier and has the flowchart play it after a
 * short delay. On level 1 a routine also moves `pointer` along the chain that the board last
 * found. `inicio_` links the two: it lets the pointing start, and is cleared by the first
 * collected figure or by a skip, both through `hidePointer`.
 */
#include "games/puzzles/origami/TutorialOrigami.h"

#include <QLineF>

#include "engine/App.h"
#include "platform/Preferences.h"
#include "training/difficulty/Nivel.h"

namespace solvira {
namespace {

constexpr auto kSkippedKey = "PularTutOrigami";
constexpr double kLessonDelay = 0.3;
constexpr double kAdvancedLessonDelay = 0.4;
/// World units per second.
constexpr double kPointerSpeed = 2;
constexpr double kPointerRestSeconds = 0.5;

/// True only the first time that it is asked about a key.
bool isFirstTime(const QString& key) {
    Preferences& preferences = service<Preferences>();
    if (preferences.getInt(key) != 0) return false;
    preferences.setInt(key, 1);
    return true;
}

}  // namespace

void TutorialOrigami::onEnable() {
    listen(board->figureCollected, &TutorialOrigami::Contador);
}

void TutorialOrigami::Tutorial(int level, bool training) {
    service<Preferences>().setInt(kSkippedKey, 0);
    inicio_ = level == 1;
    if (inicio_) {
        sendAfter(kLessonDelay, "iniciartutorial");
    } else if (tierOfLevel(level) == Nivel::medio) {
        if (isFirstTime("NovasCoresOri")) sendAfter(kLessonDelay, "novascores");
    } else if (tierOfLevel(level) == Nivel::dificil) {
        if (isFirstTime("FaseAvancadaOri") && !training) sendAfter(kAdvancedLessonDelay, "faseavancada");
    }
}

void TutorialOrigami::RemoverLinha() {
    if (isFirstTime("RemoverlinhaOri")) sendAfter(kLessonDelay, "removerlinha");
}

void TutorialOrigami::IndicarOrigamis() {
    if (inicio_) startRoutine(AnimacaoIndicador());
}

Routine TutorialOrigami::AnimacaoIndicador() {
    while (true) {
        // Read anew on each round, because the board replaces its chain while the level runs. A
        // chain that is not empty has three slots, so the indices up to 2 are valid.
        const std::vector<int> chain = board->origamisConexao();
        pointing = !chain.empty();
        if (pointing) {
            pointer = board->targets().positionOf(chain[0]);
            co_await movePointer(board->targets().positionOf(chain[1]));
            co_await movePointer(board->targets().positionOf(chain[2]));
        }
        // Also waited out when there is no chain, so that the endless loop still gives way before
        // it asks again.
        co_await seconds(kPointerRestSeconds);
    }
}

Routine TutorialOrigami::movePointer(QPointF to) {
    const QLineF way(pointer, to);
    // At 2 units per second, one row down (1.1 units) takes 0.55 seconds.
    return tween(way.length() / kPointerSpeed, [this, way](double progress) { pointer = way.pointAt(progress); });
}

void TutorialOrigami::Contador() {
    // One chain reports several figures; `hidePointer` clears the flag, so the first of them alone
    // sends the message.
    if (!inicio_) return;
    hidePointer();
    sendAfter(kLessonDelay, "contador");
}

void TutorialOrigami::PulatTutorial() {
    hidePointer();
    // A lesson that is still waiting for its delay would otherwise start after the skip.
    cancelInvokes();
    origamiUi->pausetut = false;
    flowchartTutorial->stopAllBlocks();
    flowchartTutorial->send("pulartut");
    service<Preferences>().setInt(kSkippedKey, 1);
}

void TutorialOrigami::hidePointer() {
    inicio_ = false;
    pointing = false;
    stopAllRoutines();
}

void TutorialOrigami::sendAfter(double delay, const QString& message) {
    invokeAfter(delay, [this, message] { flowchartTutorial->send(message); });
}

}  // namespace solvira
