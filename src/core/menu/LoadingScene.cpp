#include "core/menu/LoadingScene.h"

#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

constexpr double kWaitSeconds = 5;
constexpr int kTips = 5;
// Not "LastPlayDate": the once-a-day rules have stamped that one before the menu appears.
constexpr const char* kCountedDayKey = "UltimoDiaContado";

void increment(const QString& key) {
    Preferences& prefs = service<Preferences>();
    prefs.setInt(key, prefs.getInt(key) + 1);
}

bool saveIsSettled() {
    const GeneralGameManager& manager = GeneralGameManager::instance();
    return manager.loadedData && !manager.isReloadingScene();
}

}  // namespace

void LoadingScene::onEnable() {
    if (carregarCena_) return;
    tip = QString("Menu/Dica/%1").arg(service<Random>().range(0, kTips));
    startRoutine(CarregaCena());
}

void LoadingScene::onStart() {
    Preferences& prefs = service<Preferences>();
    prefs.setInt("NotificarAmigos", 0);
    if (prefs.getInt("CidadeTut", 1) != 1) return;
    prefs.setInt("GatinhosTut", 0);
    prefs.setInt("DesafioTut", 0);
}

Routine LoadingScene::CarregaCena() {
    Routine wait = tween(kWaitSeconds, [this](double passed) { progress = passed; });
    co_await wait;
    // The scene is chosen only now: an account's cloud copy may have arrived meanwhile.
    co_await until([] { return saveIsSettled(); });
    carregarCena_ = true;
    scenes().loadAsync(SelecionarCena());
    PularCarregamento();
}

QString LoadingScene::SelecionarCena() const {
    return FirstRun::running() || !playerSave().onboarding.jaFezOnboarding ? "OnBoarding" : *proximaCena;
}

/// The completion step: once per load, before the swap.
void LoadingScene::PularCarregamento() {
    if (FirstRun::running()) return;
    increment("AcessoAtual");
    const QString today = storedDay(service<Clock>().today());
    if (service<Preferences>().getText(kCountedDayKey) == today) return;
    service<Preferences>().setText(kCountedDayKey, today);
    increment("DiasJogados");
}

}  // namespace solvira
