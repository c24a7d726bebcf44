/*
 * Leads the player through the customization screen by switching its parts on and off, moving a
 * pointing hand and sending messages to the flowchart. Progress is kept in the preferences, and
 * CorPele and MostrarCategorias act only at their own step, so the screen can call them after any
 * choice. After MostrarSetas a polling routine takes over and tells the flowchart when the player
 * pauses. FimTutorial stops all of this and shows the whole screen again.
 */
#include "city/avatar/customization/TutorialCustom.h"

#include "city/avatar/customization/CustomizacaoManager.h"
#include "engine/Time.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr auto kStepKey = "CustomTut";
constexpr auto kShowBack = "MostrarBotaoVoltar";
constexpr double kPointingDelay = 1;
constexpr double kInactivity = 5;
constexpr double kInactivityPoll = 0.5;

enum Step { None = 0, ReplayAsked = 1, Started = 2, ToneShown = 3 };

int step() {
    return service<Preferences>().getInt(kStepKey);
}

void setStep(Step step) {
    service<Preferences>().setInt(kStepKey, step);
}

}  // namespace

void TutorialCustom::onEnable() {
    listen(CustomizacaoManager::clicouEmAlgo, &TutorialCustom::ResetarInatividade);
}

void TutorialCustom::onStart() {
    CidadeTut = service<Preferences>().getInt("CidadeTut", 1);
    if (step() == ReplayAsked || CidadeTut == 1) {
        flowchartTutorial->send("IniciarTutorial");
    } else if (step() != None) {
        // Left over from a visit that ended midway, it would start the tutorial at the next choice.
        setStep(None);
    }
}

void TutorialCustom::onDestroy() {
    service<Preferences>().save();
}

void TutorialCustom::InicioTutorial() {
    fundoTutorial = true;
    voltarbtn = helpbtn = categorias = cores = false;
    setStep(Started);
}

void TutorialCustom::CorPele() {
    // Changing the sex again later must not bring the tutorial back to this step.
    if (step() != Started) return;
    flowchartTutorial->send("CorPele");
    cores = true;
    pointAt(pele);
    setStep(ToneShown);
}

void TutorialCustom::MostrarCategorias() {
    // The step stays at ToneShown after this, so the visible tabs are what stops a second tone
    // from repeating it.
    if (step() != ToneShown || categorias) return;
    flowchartTutorial->send("MostrarCategorias");
    cores = itens = false;
    categorias = true;
    pointAt(cabelo);
}

void TutorialCustom::MostrarSetas() {
    pointAt(seta);
    // This has to be cleared before the routine starts, because the routine ends as soon as it
    // finds it true.
    flowchartTutorial->setVariable(kShowBack, false);
    ResetarInatividade();
    startRoutine(watchInactivity());
}

void TutorialCustom::MostrarVoltar() {
    fundoTutorial = voltarbtn = helpbtn = categorias = true;
    cores = itens = false;
    pointAt(pronto);
}

void TutorialCustom::MostrarTudo() {
    pointAt(nullptr);
    fundoTutorial = false;
    voltarbtn = helpbtn = categorias = cores = itens = true;
    if (CidadeTut == 1) service<Preferences>().setInt("GatinhosTut", 1);
}

void TutorialCustom::FimTutorial() {
    flowchartTutorial->stopAllBlocks();
    stopAllRoutines();
    MostrarTudo();
    setStep(None);
}

void TutorialCustom::ReverTutorial() {
    FimTutorial();
    // FimTutorial resets the step, so the request has to be stored after it.
    setStep(ReplayAsked);
    flowchartTutorial->send("IniciarTutorial");
}

void TutorialCustom::tabOpened() {
    ResetarInatividade();
    // MostrarVoltar is the only step here that leaves both on; InicioTutorial hides the button and
    // MostrarTudo removes the backdrop.
    if (fundoTutorial && voltarbtn) FimTutorial();
}

void TutorialCustom::ResetarInatividade() {
    timerAtivarBotaoVoltar = service<Time>().now();
}

void TutorialCustom::ChecaInatividade() {
    // From here on, choices of sex or tone no longer advance the tutorial, and a visit that ends
    // now leaves no step behind.
    setStep(None);
    if (service<Time>().now() - timerAtivarBotaoVoltar >= kInactivity) flowchartTutorial->setVariable(kShowBack, true);
}

Routine TutorialCustom::watchInactivity() {
    while (!flowchartTutorial->variable(kShowBack).toBool()) {
        // Reading a line is not being idle.
        if (flowchartTutorial->speaking) ResetarInatividade();
        ChecaInatividade();
        // With a check every half second, the pause is noticed up to about half a second after the
        // five are over.
        co_await seconds(kInactivityPoll);
    }
}

void TutorialCustom::pointAt(QQuickItem* target) {
    // Without this, a target still waiting out its delay would appear after the hand had been
    // hidden or sent elsewhere.
    pointing_.stop();
    indicador1 = nullptr;
    if (target) pointing_ = invokeAfter(kPointingDelay, [this, target] { indicador1 = target; });
}

}  // namespace solvira
