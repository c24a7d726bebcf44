/*
 * Decides at the start whether to ask for the challenge panel, and afterwards lets the manager
 * reset.
 */
#include "training/daily/panel/MostrarDesafioCompleto.h"

#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

/// The reset clears `voltarTelaTreinos`, which the hub has to read first.
constexpr int kAfterTheHub = 100;

}  // namespace

MostrarDesafioCompleto::MostrarDesafioCompleto(QObject* parent) : Component(parent) {
    setOrder(kAfterTheHub);
}

void MostrarDesafioCompleto::onStart() {
    Preferences& preferences = service<Preferences>();
    const DesafioDiarioManager* manager = DesafioDiarioManager::instance();
    // Either sign is enough: the manager's flag, or the preference that SlotDesafio writes on
    // entering a challenge.
    const bool cameBack = (manager && manager->mostrarDesafioDiario) || preferences.getInt("desafiosAberto") == 1;
    // A missing `CidadeTut` reads as 1 and holds the panel back; `desafiosAberto` then stays set
    // for a later start.
    if (cameBack && preferences.getInt("CidadeTut", 1) != 1) {
        preferences.setInt("desafiosAberto", 0);
        Q_EMIT painelDesafios();
    }
    ResetaTreino();
}

void MostrarDesafioCompleto::ResetaTreino() {
    if (DesafioDiarioManager* manager = DesafioDiarioManager::instance()) manager->VoltouPraCidade();
}

}  // namespace solvira
