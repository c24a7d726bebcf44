/*
 * Runs the town's first tour, whose steps are public methods that show or disable parts of the
 * screen and then point at something. "CidadeTut" stores whether the tour is still pending, and
 * "GatinhosTut" and "DesafioTut" tell where to resume it after the player has left the scene. The
 * values are set along the way and saved when the component is destroyed.
 */
#include "city/strip/tutorial/CidadeTutorial.h"

#include "platform/Preferences.h"

namespace solvira {

void CidadeTutorial::onStart() {
    const Preferences& preferences = service<Preferences>();
    // With nothing stored the default of 1 applies, so a new player gets the tour.
    if (preferences.getInt("CidadeTut", 1) != 1) return;
    // The kittens' flag is tested first: it resumes at 2 even if the challenge's is set as well;
    // with neither, the tour begins at 1.
    const int resumeAt = preferences.getInt("GatinhosTut") == 1 ? 2 : preferences.getInt("DesafioTut") == 1 ? 3 : 1;
    flowchartTutorial->setVariable("TutState", resumeAt);
}

void CidadeTutorial::onDestroy() {
    service<Preferences>().save();
}

void CidadeTutorial::InicioTutorial() {
    interactive = player = painelNavegacao = false;
    cenarioCidade->jumpTo("Gatinhos");
}

void CidadeTutorial::InstrucoesGatinhos() {
    // Read by onStart to resume here, and by ChangeLevel::clickGatinhosTransicao to start the
    // kittens at their first level.
    service<Preferences>().setInt("GatinhosTut", 1);
    player = true;
    pointSoon(AtKittens);
}

void CidadeTutorial::InstrucoesNavegacao() {
    interactive = false;
    painelNavegacao = true;
    pointSoon(AtArrows);
}

void CidadeTutorial::InstrucoesDesafio() {
    interactive = false;
    pointSoon(AtChallenge);
}

void CidadeTutorial::pointSoon(Pointer place) {
    constexpr double kReadingTime = 1.5;
    // A pointer still waiting from the step before would otherwise appear in the middle of this
    // one.
    cancelInvokes();
    indicador = Nowhere;
    invokeAfter(kReadingTime, [this, place] { indicador = place; });
}

void CidadeTutorial::FimTutorial() {
    flowchartTutorial->setVariable("TutState", 0);
    flowchartTutorial->stopAllBlocks();
    // The tour can end within the reading time, and the waiting pointer must not show up
    // afterwards.
    cancelInvokes();
    indicador = Nowhere;
    interactive = player = painelNavegacao = true;
    storeProgress(0);
}

void CidadeTutorial::ReverTutorial() {
    flowchartTutorial->setVariable("TutState", 1);
    storeProgress(1);
    flowchartTutorial->send("StartFlowchart");
}

// Both resume flags are cleared whether the tour ends or restarts, so a repeated tour begins at
// its first step.
void CidadeTutorial::storeProgress(int pending) {
    Preferences& preferences = service<Preferences>();
    preferences.setInt("CidadeTut", pending);
    preferences.setInt("GatinhosTut", 0);
    preferences.setInt("DesafioTut", 0);
}

}  // namespace solvira
