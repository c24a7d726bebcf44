/*
 * Derives the open levels of a tier from one progress count, loads the chosen scene, and records
 * the market as the current game when it is destroyed.
 */
#include "games/walking/market/older/selecionaFaseMercado.h"

#include <algorithm>

#include "engine/stage/Scenes.h"
#include "games/walking/market/MarketVisit.h"
#include "platform/Preferences.h"
#include "training/difficulty/Nivel.h"

namespace solvira {

void selecionaFaseMercado::SelecionaNivel(int tier) {
    _mercadoNivel = tier;
    const int reached = _fasesPassadas - tier * kLevelsPerTier;
    // The easy tier stays one level behind the count until it is complete.
    const bool behind = tier == 0 && reached < kLevelsPerTier;
    // On tier 0 a count of 1 opens 1 - 1 = 0 levels. For a tier not yet reached the difference is
    // negative and is clamped to 0.
    fasesAbertas = std::clamp(behind ? reached - 1 : reached, 0, kLevelsPerTier);
}

void selecionaFaseMercado::escolheFase() {
    scenes().load(scene);
}

void selecionaFaseMercado::onDestroy() {
    Preferences& preferences = service<Preferences>();
    preferences.setText("gameID", kMarketId);
    preferences.save();
}

}  // namespace solvira
