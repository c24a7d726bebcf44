/*
 * Stands between the player's taps and the game while naoIniciarPTutorial holds the start. In that
 * state the start button lights an example magnet, and taps only light magnets without counting as
 * answers. VoltaAoJogo() lifts the hold, starts the game and sets a deadline, after which
 * onUpdate() asks the flowchart to help a player who is still answering the first sequence.
 */
#include "games/puzzles/sequence/ImasTutorial.h"

#include "engine/Time.h"

namespace solvira {

namespace {

constexpr double segundosPAjudar = 10;
constexpr int kExampleMagnet = 0;

}  // namespace

void ImasTutorial::MostraIma() {
    if (!imasManager->naoIniciarPTutorial) return imasManager->BotaoIniciar01();
    imaExemplo = true;
    indicador = kExampleMagnet;
    imasManager->DestacarIma(kExampleMagnet);
}

void ImasTutorial::ClicouIma(int numero) {
    indicador = -1;
    if (!imaExemplo) return imasManager->ClicouIma(numero);
    imasManager->DestacarIma(numero);
    exampleTried = true;
}

void ImasTutorial::VoltaAoJogo() {
    release();
    voltouAoJogo = true;
    tempoAjudarPlayer = service<Time>().now() + segundosPAjudar;
    // Just past the moment, so that the frame it wakes sees it gone by.
    invokeAfter(segundosPAjudar + 1e-6, [] {});
    imasManager->BotaoIniciar01();
}

void ImasTutorial::PulaTutorial() {
    imasManager->flowchart->stopAllBlocks();
    voltouAoJogo = false;
    // Tested before the release() below, which clears naoIniciarPTutorial; in the other order,
    // skipping would never start the held game.
    if (imasManager->naoIniciarPTutorial && imasManager->training) VoltaAoJogo();
    release();
}

void ImasTutorial::release() {
    imaExemplo = false;
    indicador = -1;
    imasManager->naoIniciarPTutorial = false;
}

void ImasTutorial::onUpdate(double) {
    const bool hesitates = voltouAoJogo && imasManager->sequenciaAtual == 1 && !imasManager->ended &&
                           *imasManager->stage == ImasManager::Answering && service<Time>().now() > tempoAjudarPlayer;
    if (hesitates) imasManager->flowchart->send("AjudaPlayer");
}

}  // namespace solvira
