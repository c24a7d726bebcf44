/*
 * Drives the tutorial's flowchart from a progress value that is stored at each step. While it is
 * running, the flowchart speaks; in the two awaiting states, onFixedUpdate() watches for a player
 * code or a first friend, then stores running again and sends the next message. A visit that
 * begins in an awaiting state goes on waiting, while one that begins in the running state starts
 * the flowchart over.
 */
#include "social/friends/CafeteriaTutorial.h"

#include "core/save/GeneralGameManager.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

constexpr auto kProgressKey = "TutCafeteria";
constexpr auto kFirstFriendKey = "PrimeiroAmigo";

enum Progress { kFinished, kRunning, kAwaitingProfile, kAwaitingFriend };

}  // namespace

void CafeteriaTutorial::onEnable() {
    // A lost connection hides the area, and that cuts off the block that was speaking.
    if (progress_ != kRunning) return;
    flowchartTutorial->stopAllBlocks();
    listaAmigos->open ? MudarTutorialVerlista() : IniciarTutorial();
}

void CafeteriaTutorial::onStart() {
    const Preferences& preferences = service<Preferences>();
    flowchartTutorial->setVariable("Amigos", preferences.getText(kFirstFriendKey).trimmed() == "true");
    progress_ = preferences.getInt(kProgressKey, kRunning);
    if (progress_ == kRunning) IniciarTutorial();
}

void CafeteriaTutorial::store(int progress) {
    progress_ = progress;
    service<Preferences>().setInt(kProgressKey, progress);
    flowchartTutorial->setVariable(kProgressKey, progress);
}

void CafeteriaTutorial::IniciarTutorial() {
    store(kRunning);
    flowchartTutorial->setVariable("PerfilCriado", false);
    flowchartTutorial->send("StartFlowchart");
}

void CafeteriaTutorial::CriarPerfil() {
    store(kAwaitingProfile);
    flowchartTutorial->setVariable("PerfilCriado", !GeneralGameManager::PlayerCode->isEmpty());
}

void CafeteriaTutorial::MostrarCodeContainer() {
    store(kAwaitingFriend);
}

void CafeteriaTutorial::onFixedUpdate() {
    if (held || GeneralGameManager::PlayerCode->isEmpty()) return;
    if (progress_ == kAwaitingProfile) {
        // Leaving the awaiting state is what makes this branch fire once; otherwise the message
        // would be sent again at the next fixed update.
        store(kRunning);
        flowchartTutorial->setVariable("PerfilCriado", true);
        flowchartTutorial->send("Compartilhar");
    } else if (progress_ == kAwaitingFriend && listaAmigos->qntdMeusAmigos > 0) {
        store(kRunning);
        // Stored with its leading blank since the first version.
        service<Preferences>().setText(kFirstFriendKey, " true");
        flowchartTutorial->setVariable("Amigos", true);
        // With the list already open, the step that asks the player to open it is passed over.
        flowchartTutorial->send(listaAmigos->open ? "ListaAmigos" : "AddAmigoAgr");
    }
}

void CafeteriaTutorial::MudarTutorialVerlista() {
    if (progress_ == kRunning) flowchartTutorial->send("ListaAmigos");
}

void CafeteriaTutorial::MostrarTituloMensagens() {
    flowchartTutorial->stopAllBlocks();
    store(kFinished);
}

}  // namespace solvira
