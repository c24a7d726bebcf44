#include "games/walking/market/MarketVisit.h"

#include <algorithm>

#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeSO.h"

namespace solvira {
namespace {

/// Far beyond any real play; keeps a damaged preference from overflowing.
constexpr int kHighestLevel = 9999;

int storedLevel(bool training) {
    const Preferences& preferences = service<Preferences>();
    if (!training) return preferences.getInt(marketKey::kLevel, 1);
    // A save that came from another device knows the level, though this device's preferences do not.
    const DificuldadesClass* row = DificuldadeSO::instance().find(kMarketId);
    return preferences.getInt(marketKey::kTrainingLevel, row ? row->dificuldade : 1);
}

}  // namespace

void MarketVisit::onAwake() {
    if (lesson) return;
    const DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    training = daily && daily->CheckTraining(kMarketId);
    replay = service<Preferences>().getInt(marketKey::kReplay) == 1;
    level = replay ? 1 : std::clamp(storedLevel(training), 1, kHighestLevel);
}

void MarketVisit::storeReplay() const {
    service<Preferences>().setInt(marketKey::kReplay, replay && staysInMarket_ ? 1 : 0);
}

void MarketVisit::onDestroy() {
    storeReplay();
    Preferences& preferences = service<Preferences>();
    preferences.setText("gameID", kMarketId);
    preferences.save();
}

}  // namespace solvira
