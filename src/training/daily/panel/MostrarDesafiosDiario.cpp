#include "training/daily/panel/MostrarDesafiosDiario.h"

#include "core/save/GeneralGameManager.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

void MostrarDesafiosDiario::onEnable() {
    listen(DesafioDiarioManager::changed, &MostrarDesafiosDiario::showStreak);
    showStreak();
}

void MostrarDesafiosDiario::onStart() {
    // Asking creates the record, and earlier versions take a cloud copy only when it holds a legacy record.
    playerSave().getGame("geral");
    if (DesafioDiarioManager* manager = DesafioDiarioManager::instance()) manager->mostrarDesafioDiario = false;
}

void MostrarDesafiosDiario::showStreak() {
    diasEmSequencia = DesafioDiarioManager::treinoDiarioData().diasSequencia;
}

void MostrarDesafiosDiario::desactiveObject() {
    Q_EMIT closed();
    closing = false;
}

}  // namespace solvira
