/*
 * Runs a meditation on fixed steps: choosing a mode fills the timer, each step reads the breath
 * from the time elapsed, and an empty timer leads to the paid result. Leaving the result brings
 * the choice of modes back, and the totals gather until the component is destroyed.
 */
#include "city/exercises/MeditacaoControl.h"

#include "core/analytics/EventsHandler.h"
#include "core/help/PauseScript.h"
#include "core/save/StoredText.h"
#include "engine/Time.h"

namespace solvira {

void MeditacaoControl::onEnable() {
    listen(PauseScript::MyPause, &MeditacaoControl::pauseVideo);
}

void MeditacaoControl::EscolheuModo(int mode) {
    if (const auto rhythm = Breathing::ofMode(mode)) escolhaDeMeditacao(*rhythm);
}

void MeditacaoControl::escolhaDeMeditacao(const Breathing& rhythm) {
    if (underWay) return;
    rhythm_ = rhythm;
    tempo = tempoMax;
    mediOn = true;
    underWay = true;
    textoMedi = false;
    gameOver = false;
    timeBarShown = true;
}

void MeditacaoControl::onFixedUpdate() {
    if (!mediOn) return;
    // Repeated subtraction leaves rounding errors, so a remainder of half a step or less counts as
    // zero and does not add another step.
    if (tempo > Time::kFixedStep / 2) {
        const Breathing::Moment breath = rhythm_.at(tempoMax - tempo);
        fullness = breath.fullness;
        phase = breath.phase;
        countDown();
        // Only steps that run are counted, so pauses are left out, while a meditation broken off
        // still adds its time.
        tempoMeditacao += Time::kFixedStep;
        return;
    }
    ++nMeditou;
    stopTutorial();
    stopBreathing();
    showResult();
}

void MeditacaoControl::encerrarRespiracao() {
    gameOver = false;
    timeBarShown = false;
    textoMedi = true;
    stopBreathing();
}

void MeditacaoControl::stopBreathing() {
    mediOn = false;
    underWay = false;
    phase = QString();
    fullness = 0;
    stopMedi(false);
}

void MeditacaoControl::pauseVideo(bool paused) {
    // A pause keeps underWay set and stops only mediOn, so resuming goes on from the same time.
    // Outside a meditation, resuming must not start the timer.
    if (!underWay) return;
    timeBarShown = !paused;
    mediOn = !paused;
}

void MeditacaoControl::onDestroy() {
    EventsHandler::instance().newEvent(completionEvent(), {{"duration", storedReal(static_cast<float>(tempoMeditacao))},
                                                           {"med_count", QString::number(nMeditou)}});
    // The override replaces the base method, which lets the screen sleep again, so it must be
    // called here.
    GuidedActivity::onDestroy();
}

}  // namespace solvira
