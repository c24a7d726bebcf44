/*
 * Shows the round count after a training round and leads to the next round or back to the hub.
 * MostraRounds fills the state, shows the screen and schedules the latest mark. ProximaCena and
 * voltarAoHub share `leaving_`, so the first to leave shuts out the other.
 */
#include "training/daily/TelaProgressoTreino.h"

#include "core/menu/FirstRun.h"
#include "core/navigation/TransicaoFases.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/DesafiosSO.h"
#include "training/daily/TelaFimTreino.h"
#include "training/level/ManagerBase.h"

namespace solvira {
namespace {

constexpr double kLatestMarkDelay = 0.5;
constexpr double kFirstRunStay = 2;

}  // namespace

void TelaProgressoTreino::MostraRounds(ChallengeType jogo, int done, int total) {
    if (TelaFimTreino::isActiveInScene()) return;
    const DesafiosClass* row = DesafiosSO::instance().find(jogo);
    icon = row ? row->icon : QString();
    roundsCompletos = done;
    totalRounds = total;
    // With 3 rounds done, 2 icons are marked at once and the third half a second later; the max
    // keeps 0 done from giving -1.
    marked = std::max(done - 1, 0);
    canLeave = !FirstRun::running();
    show();
    invokeAfter(kLatestMarkDelay, [this] { AtivaUltimaBolinha(); });
    if (FirstRun::running()) invokeAfter(kFirstRunStay, [this] { ProximaCena(); });
}

void TelaProgressoTreino::ProximaCena() {
    ManagerBase* game = ManagerBase::current();
    if (game && !std::exchange(leaving_, true)) game->NextScene();
}

void TelaProgressoTreino::voltarAoHub() {
    ManagerBase* game = ManagerBase::current();
    // The exchange comes last, so a call refused during the first run leaves `leaving_` false and
    // ProximaCena still works.
    if (!game || !canLeave || std::exchange(leaving_, true)) return;
    if (DesafioDiarioManager* daily = DesafioDiarioManager::instance()) {
        daily->keepRounds(game->gameID);
        daily->mostrarDesafioDiario = true;
    }
    game->leaveFor("Home");
}

}  // namespace solvira
