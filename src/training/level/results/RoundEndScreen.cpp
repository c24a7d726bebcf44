/*
 * Finds the day slot that matches the scene's game and presents its progress after a round.
 * MostrarContinuar works in two steps: the dots start at once, and after delayMostrarProgresso the
 * flag telaFimTreinoAtiva is set before the subclass's AtivaTelaProgresso, which reads it. The
 * slot is looked up again for each query.
 */
#include "training/level/results/RoundEndScreen.h"

#include <ranges>

#include "engine/Numbers.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/TelaFimTreino.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

constexpr double kDotsFillDelay = 0.5;

}  // namespace

const DaySlot* RoundEndScreen::slot() const {
    const DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    if (!daily) return nullptr;
    // The first match wins, and a matching challenge beyond slotsSeen() is not found.
    for (const DaySlot& slot : daily->daySlots | std::views::take(slotsSeen())) {
        if (slot.desafioAtivo->challengeType == GetChallengeType()) return &slot;
    }
    return nullptr;
}

bool RoundEndScreen::DesafioAtivo() const {
    return slot() && slot()->active();
}

int RoundEndScreen::progressoFases() const {
    return slot() ? slot()->timesDone : 0;
}

int RoundEndScreen::desafioTotalFases() const {
    return slot() ? truncateToInt(slot()->progressTarget) : 0;
}

void RoundEndScreen::MostrarContinuar() {
    lingering = true;
    if (!DesafioAtivo() || progressoFases() >= desafioTotalFases()) {
        service<Preferences>().setInt(DificuldadeManager::kVeryFastRunKey, 0);
    } else if (!telaProgressoTreino) {
        MostrarProgressoTreino();
    }
    invokeAfter(delayMostrarProgresso, [this] {
        lingering = false;
        telaFimTreinoAtiva = TelaFimTreino::isActiveInScene();
        if (!telaFimTreinoAtiva) service<Audio>().playEffect("training/sound/round");
        AtivaTelaProgresso();
    });
    // The next round waits for the player's Continue: one that began by itself would play behind this panel, and a
    // tap meant for the panel would land on the new round.
}

void RoundEndScreen::MostrarProgressoTreino() {
    desafioProgressoVazio = desafioTotalFases();
    // With the default delay of 1, the dots fill after 1.5 seconds, half a second after the
    // progress step. The rounds are counted when the timer fires, not when it is set.
    invokeAfter(delayMostrarProgresso + kDotsFillDelay, [this] { desafioProgressoCheio = progressoFases(); });
}

bool RoundEndScreen::showRounds() const {
    if (!telaProgressoTreino) return false;
    telaProgressoTreino->MostraRounds(GetChallengeType(), progressoFases(), desafioTotalFases());
    return true;
}

}  // namespace solvira
