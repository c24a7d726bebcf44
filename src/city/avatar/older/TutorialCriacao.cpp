/*
 * Connects the creation screen to its tutorial flowchart: passes in whether it was seen, starts
 * it, and offers operations on the hands and controls.
 */
#include "city/avatar/older/TutorialCriacao.h"

#include "engine/Log.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

/// The flowchart's variable and the preference that keeps it: 0 until the tutorial was seen.
constexpr auto kSeen = "TutCustomization";

}  // namespace

void TutorialCriacao::onStart() {
    // Set before the start message, so the flowchart can already read it when it begins.
    tutorial->setVariable(kSeen, service<Preferences>().getInt(kSeen));
    tutorial->send("Start");
}

void TutorialCriacao::finish() {
    enableIndicador(false, false);
    toggleBtns(true);
    enableConfirmar();
    enableCancelar();
    enableHelp(true);
    tutorial->setVariable(kSeen, 1);
    service<Preferences>().setInt(kSeen, 1);
}

void TutorialCriacao::rewatchTutorial() {
    logInfo("PASSOU AQUI");
    helpButton->toClickHelp();
    // Only the flowchart's copy goes back to 0. The stored preference keeps its value, so breaking
    // off a replay does not mark the tutorial as unseen.
    tutorial->setVariable(kSeen, 0);
    tutorial->send("Start");
}

void TutorialCriacao::clickSkipTutorial() {
    tutorial->send("PularTutorial");
    tutorial->stopAllBlocks();
}

// Id 0 means the first hand, any other id the second.
void TutorialCriacao::placeIndicador(int id, QQuickItem* target, int action) {
    (id == 0 ? indicador01 : indicador02) = target;
    (id == 0 ? action01 : action02) = action;
    (id == 0 ? indicador01Ativo : indicador02Ativo) = true;
}

void TutorialCriacao::enableIndicador(bool first, bool second) {
    indicador01Ativo = first;
    indicador02Ativo = second;
}

}  // namespace solvira
