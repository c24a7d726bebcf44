/*
 * Turns button presses into scene changes, taking the target from the training route while one of
 * its entries is in training. Both training overloads and the way back rest on the same lookup, so
 * they agree on whether training is on. Changes go through goToScene, except the one that loads
 * directly.
 */
#include "core/navigation/changeSceneButton.h"

#include "core/menu/FirstRun.h"
#include "core/navigation/TrainingRoute.h"
#include "core/navigation/TransicaoFases.h"
#include "engine/stage/Scenes.h"

namespace solvira {

namespace {

std::optional<TrainingRoute::Entry> gameInTraining() {
    const TrainingRoute* route = App::current().find<TrainingRoute>();
    if (!route) return std::nullopt;
    const std::vector<TrainingRoute::Entry> entries = route->inTraining();
    // Of several entries in training the last one counts; a missing route and an empty list both
    // read as no training.
    return entries.empty() ? std::nullopt : std::optional(entries.back());
}

}  // namespace

void changeSceneButton::changeScene(const QString& nameScene) {
    goToScene(nameScene);
}

void changeSceneButton::TransicaoFase(const QString& nameScene) {
    scenes().load(nameScene);
}

void changeSceneButton::ChangeSceneTreino() {
    const auto game = gameInTraining();
    changeScene(game && !game->sceneToGo.isEmpty() ? game->sceneToGo : "Home");
}

void changeSceneButton::ChangeSceneTreino(const QString& nameScene) {
    const auto game = gameInTraining();
    QString target = game ? game->gameSceneToGo : nameScene;
    // The first run overrides even a game in training, but only from these two scenes; elsewhere
    // the target above stands.
    if (FirstRun::running()) {
        if (scenes().activeName() == "DescricaoGatinhos") target = "Gatinhos";
        if (scenes().activeName() == "DescricaoSokogarden") target = "soko1";
    }
    changeScene(target);
}

void changeSceneButton::ChanceSceneBack() {
    const bool training = gameInTraining().has_value();
    if (training) service<TrainingRoute>().VoltarTelaTreinos();
    changeScene(training ? "Home" : "Seleciona_JogosLivres");
}

}  // namespace solvira
