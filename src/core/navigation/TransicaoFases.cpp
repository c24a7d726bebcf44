/*
 * Changes scenes behind a curtain when the world has a TransicaoFases, and directly otherwise.
 * ChangeScene() starts a load that is held back, closes the curtain and lets the new scene
 * activate later.
 */
#include "core/navigation/TransicaoFases.h"

#include "core/menu/FirstRun.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"

namespace solvira {

namespace {

constexpr double kLongestFade = 0.6;

}  // namespace

void goToScene(const QString& nameScene) {
    if (TransicaoFases* transition = world().find<TransicaoFases>()) {
        transition->ChangeScene(nameScene);
    } else {
        scenes().load(nameScene);
    }
}

void TransicaoFases::onAwake() {
    hidden = FirstRun::running() && (nomeCenaAtual() == "MainMenu" || nomeCenaAtual() == "OnBoarding");
}

void TransicaoFases::ChangeScene(const QString& nameScene) {
    // The engine refuses an unknown name; the curtain must then stay open, or the player would be shut behind it.
    if (abrindoCena()) {
        if (scenes().load(nameScene)) FadeIn();
        return;
    }
    LoadSceneWithoutChanging(nameScene);
    if (!abrindoCena()) return;
    FadeIn();
    startRoutine(activateAfterFade());
}

Routine TransicaoFases::activateAfterFade() {
    co_await realSeconds(kLongestFade);
    // mudaDeFase() allows the same activation. This routine does so after 0.6 seconds of real time
    // even if that call has not come, and a stopped game clock does not delay it.
    carregarCena->allowSceneActivation = true;
}

void TransicaoFases::FadeIn() {
    hidden = false;
    fadeIn = true;
}

void TransicaoFases::LoadSceneWithoutChanging(const QString& nameScene) {
    logInfo("Carregando cena: " + nameScene);
    // Replaced only when a load was really started, so a refused name leaves the held one as it
    // was.
    if (auto load = scenes().loadAsync(nameScene, true)) carregarCena = std::move(load);
}

void TransicaoFases::mudaDeFase() {
    OnTransitionFinish(this);
    if (carregarCena) carregarCena->allowSceneActivation = true;
}

QString TransicaoFases::nomeCenaAtual() const {
    return scenes().activeName();
}

}  // namespace solvira
