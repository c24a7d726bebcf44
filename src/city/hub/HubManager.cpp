/*
 * Sets up the home scene from the save, the preferences and the daily challenge manager, and
 * reports the hub's events. `onStart` reads the previous screen first, because the events carry
 * it, and updates the challenges and place buttons before it sends `hub_start`. The daily manager
 * may be absent; progress then counts as 0 and the challenge panel is left alone.
 */
#include "city/hub/HubManager.h"

#include "core/analytics/EventsHandler.h"
#include "core/analytics/EventsTransitions.h"
#include "core/save/GeneralGameManager.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

constexpr auto kScene = "Home";
constexpr auto kPreviousScreenKey = "previous_screen";
constexpr auto kOpenOptionsKey = "IniciarHubOpcoes";

int finishedChallenges() {
    const DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    return daily ? daily->GetTrainingProgress() : 0;
}

int finishedPercentage() {
    const DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    return daily ? daily->GetTrainingPercentage() : 0;
}

}  // namespace

void HubManager::onStart() {
    Preferences& preferences = service<Preferences>();
    // Arriving here marks the onboarding as done.
    playerSave().onboarding.jaFezOnboarding = true;
    previous_screen = preferences.getText(kPreviousScreenKey);
    AtualizaDesafios();
    refreshPlaces();
    sendEvent("hub_start", {}, finishedChallenges());

    if (preferences.getInt(kOpenOptionsKey) == 1) {
        MostraMenuOpcoes();
        // Reset at once, so that one request opens the options for a single visit.
        preferences.setInt(kOpenOptionsKey, 0);
    }
    if (changelog) changelog->Changelog();
}

void HubManager::onDestroy() {
    // Written on leaving, not on arrival, so that `onStart` can still read which screen came
    // before this one.
    service<Preferences>().setText(kPreviousScreenKey, kScene);
}

void HubManager::AtualizaDesafios() {
    DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    if (!daily) return;
    if (daily->voltarTelaTreinos) MostrarTelaTreinos();
    daily->VoltouPraCidade();
    VerificaAcabouTreino();
}

void HubManager::MostrarTelaTreinos() {
    // Without this check, asking for the open panel again would report the transition a second
    // time.
    if (*painel == MenuTreinoDiario) return;
    painel = MenuTreinoDiario;
    EventsTransitions::EventTransistionScene("DESAFIO_DIARIO");
}

void HubManager::AcabouTreino() {
    treinoConcluido = true;
    treinoDescricaoText = "Hub/Slots/DesafiosDoDia/Concluido";
}

void HubManager::NaoAcabouTreino() {
    // The first refresh of a visit may still have been about yesterday's set.
    treinoConcluido = false;
    treinoDescricaoText = "Hub/Slots/DesafiosDoDia/Corpo";
}

void HubManager::VerificaAcabouTreino() {
    // At 0 percent the label keeps its present text.
    if (finishedPercentage() > 0) treinoIniciarText = "Acoes/Continuar";
}

void HubManager::DesbloqueiaBotao(ModoJogo modo) {
    AreasData& areasData = playerSave().areas;
    if (modo == JogoLivre) areasData.jogoLivre.Unlock();
    if (modo == AtividadeExtra) areasData.atividadesExtras.Unlock();
    // The buttons follow the save, so an unlock shows only after this refresh.
    refreshPlaces();
}

void HubManager::refreshPlaces() {
    const AreasData& areasData = playerSave().areas;
    // Either button may be missing from the scene. A place is only ever opened here, never locked
    // again.
    if (jogoLivreButton && areasData.jogoLivre.unlocked) jogoLivreButton->Desbloqueado();
    if (atividadesExtrasButton && areasData.atividadesExtras.unlocked) atividadesExtrasButton->Desbloqueado();
}

void HubManager::eventoHubSelect(const QString& buttonName) {
    sendEvent("hub_select", {{"button_name", buttonName}}, finishedPercentage());
    // The open panel decides, not the button's name, so `painel` must already be `TelaCiencia`
    // when this is called for the transition to be reported.
    if (*painel == TelaCiencia) EventsTransitions::EventTransistionScene("CIENCIA");
}

// Adds the fields that the hub's events share. `parameters` is taken by value, so they go into the
// method's own copy, and they replace entries of the same name that a caller passed.
void HubManager::sendEvent(const QString& name, DataDictionary parameters, int progress) const {
    parameters["streak"] = playerSave().areas.treinamentoDiario.diasSequencia;
    parameters["progress"] = progress;
    parameters["wallet"] = playerSave().carteira.saldo;
    parameters["previous_screen"] = previous_screen;
    parameters["current_screen"] = kScene;
    // The hub's statistics have never carried the stored age.
    parameters["estimated_age"] = 0;
    EventsHandler::instance().newEvent(name, parameters);
}

}  // namespace solvira
