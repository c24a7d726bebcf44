/*
 * Chooses the opening message for the store's flowchart from the level, the training mode and what
 * was stored earlier, then watches the error count for one reminder.
 */
#include "games/walking/market/tutorial/TutorialMercado.h"

#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr auto kFirstHintKey = "PrimeiraDica";
constexpr double kFirstHintDelay = 0.5;
constexpr int kErrorsBeforeReminder = 3;

}  // namespace

void TutorialMercado::onStart() {
    // Set before any message is sent, so that the blocks it starts can read it.
    flowchartTutorial->setVariable("training", *visit->training);
    if (visit->level == 1) return startFirstLevel();

    flowchartTutorial->send("JogoNormal");
    // Training has no hint button to talk about.
    if (!visit->training && service<Preferences>().getInt(kFirstHintKey) == 0)
        invokeAfter(kFirstHintDelay, [this] { flowchartTutorial->send("PrimeiraDica"); });
}

void TutorialMercado::startFirstLevel() {
    // The first level gets no reminder.
    lembrar = false;
    Preferences& preferences = service<Preferences>();
    const bool skipped = preferences.getInt(marketKey::kSkippedTutorial) != 0;
    // Cleared once read, so a skip applies to one visit only.
    preferences.setInt(marketKey::kSkippedTutorial, 0);
    flowchartTutorial->send(skipped ? "PularTutorial" : "StartTutorial");
}

void TutorialMercado::onUpdate(double) {
    // The count is tested first; the other way round, the first frame would use up the reminder.
    if (listaScript->erros >= kErrorsBeforeReminder && std::exchange(lembrar, false))
        flowchartTutorial->send("Relembrar");
}

void TutorialMercado::PrimeiraDicaFalse() {
    service<Preferences>().setInt(kFirstHintKey, 1);
}

}  // namespace solvira
