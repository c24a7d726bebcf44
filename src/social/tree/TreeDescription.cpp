/*
 * Leaves the introduction for the tree, after setting the replay preference, or for the home
 * scene.
 */
#include "social/tree/TreeDescription.h"

#include "core/navigation/TrainingRoute.h"
#include "core/navigation/TransicaoFases.h"
#include "platform/Preferences.h"
#include "social/tree/tutorial/TutorialArvoreHandler.h"

namespace solvira {

void TreeDescription::ReverTutorial() {
    service<Preferences>().setInt(TutorialArvoreHandler::kReplayKey, 1);
    goToScene("Arvore");
}

void TreeDescription::voltar() {
    TrainingRoute* route = App::current().find<TrainingRoute>();
    // Without a route, or with nothing in training, only the scene change takes place.
    if (route && !route->inTraining().empty()) route->VoltarTelaTreinos();
    goToScene("Home");
}

}  // namespace solvira
