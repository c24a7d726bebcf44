/*
 * Steers the guided level between the flowchart, which calls the invokable methods, and the feeds
 * that the kittens report. begin() stops the clock; the first feed blocks throwing and holds the
 * meter until the flowchart has pointed at the hungry kitten and filled the meter again. The
 * second feed or a skip moves on from there, and once guiding is false, feeds are ignored here.
 */
#include "games/walking/kittens/TutorialHandlerGatinhos.h"

#include "core/menu/FirstRun.h"
#include "core/navigation/TransicaoFases.h"
#include "engine/Log.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

// A preference that was never stored reads as 1, so the tour is pending until another value is
// written.
bool isCityTourPending() {
    return service<Preferences>().getInt(kitten_keys::kCityTour, 1) == 1;
}

// Null when no kitten matches; both callers check for it and then leave the kittens as they are.
GatinhosControl* kittenNamed(const QString& name) {
    const auto plain = [](QString text) { return text.replace('.', '_'); };
    for (GatinhosControl* kitten : GatinhosControl::all()) {
        if (plain(kitten->name) == plain(name)) return kitten;
    }
    logInfo("Target não encontrado.");
    return nullptr;
}

}  // namespace

void TutorialHandlerGatinhos::onEnable() {
    listen(GatinhosControl::gatinhoComeu, &TutorialHandlerGatinhos::alimentouGato);
}

void TutorialHandlerGatinhos::begin() {
    guiding = true;
    gatinhoManagers->relogio->pararTempo();
}

// Throwing is allowed even when the name matches no kitten; the hand then keeps its earlier
// target.
void TutorialHandlerGatinhos::placeIndicador(const QString& nameTarget) {
    PodeComer();
    if (const GatinhosControl* kitten = kittenNamed(nameTarget)) target = kitten->item();
}

void TutorialHandlerGatinhos::placeIndicadorAlimentar() {
    placeIndicador(gatoNaoAlimentado);
    gatinhoManagers->relogio->comecarTempo();
}

void TutorialHandlerGatinhos::desactiveCollider(const QString& nameTarget, bool activate) {
    if (GatinhosControl* kitten = kittenNamed(nameTarget)) kitten->podeComerTutorial = activate;
}

void TutorialHandlerGatinhos::desactiveColliderAlimentado(bool alimentado, bool activate) {
    desactiveCollider(alimentado ? gatoAlimentado : gatoNaoAlimentado, activate);
}

// True lets the kittens accept cookies and false locks them, which is why the pause below passes
// the opposite of its own argument.
void TutorialHandlerGatinhos::BloqueiaAlimentacaoGatinhos(bool enable) {
    for (GatinhosControl* kitten : GatinhosControl::all()) kitten->podeComerTutorial = enable;
}

void TutorialHandlerGatinhos::PausaMovimentoGatinhos(bool pausa) {
    for (GatinhosControl* kitten : GatinhosControl::all()) kitten->gm->aStar->setEnabled(!pausa);
    BloqueiaAlimentacaoGatinhos(!pausa);
}

void TutorialHandlerGatinhos::alimentouGato(int, QString name, QPointF) {
    if (!guiding) return;
    Flowchart& flowchart = *gatinhoManagers->flowchart;
    hideIndicator();
    if (fedFirstCat) return FirstRun::running() ? clickSkipTutorial() : flowchart.send("AlimentouSegundoGato");

    fedFirstCat = true;
    gatoAlimentado = name;
    // The guided round has two kittens in mind: when "gatinho_0" ate, "gatinho_1" is the hungry
    // one.
    gatoNaoAlimentado = name == "gatinho_0" ? "gatinho_1" : "gatinho_0";
    gatinhoManagers->_podecomer = false;
    // The end of the throw would otherwise refill the meter; restart() or clickSkipTutorial()
    // lifts the hold.
    meter->hold(true);
    flowchart.setVariable("alimentouGato1", true);
    flowchart.send("AlimentouPrimeiroGato");
}

void TutorialHandlerGatinhos::clickSkipTutorial() {
    hideIndicator();
    gatinhoManagers->flowchart->send("PularTutorial");
    gatinhoManagers->flowchart->stopAllBlocks();
    guiding = false;
    PodeComer();
    meter->hold(false);
    OcultarBotoes(true);
    BloqueiaAlimentacaoGatinhos(true);
    service<Preferences>().setInt(kitten_keys::kKittensTour, 0);
    service<Preferences>().setInt(kitten_keys::kChallengeTour, isCityTourPending() ? 1 : 0);
    // A skip after the end of the round must not set the clock going again.
    if (!gatinhoManagers->ended) gatinhoManagers->relogio->comecarTempo();
}

void TutorialHandlerGatinhos::casaDesafios() {
    if (!isCityTourPending()) return clickSkipTutorial();
    // The guidance stays on along this path, as the flowchart continues with its next message.
    service<Preferences>().setInt(kitten_keys::kChallengeTour, 1);
    gatinhoManagers->flowchart->send("IrCasaDesafio");
}

void TutorialHandlerGatinhos::VoltarCidade() {
    clickSkipTutorial();
    goToScene("Home");
}

}  // namespace solvira
