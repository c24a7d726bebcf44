/*
 * Keeps a run of plays of one level in memory and mirrors it to the preferences. `load` must come
 * first, because the other methods compare with the level it read, which stays fixed until the
 * next `load`.
 */
#include "training/level/RepeatCounter.h"

#include "engine/App.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr int kRepeatsBeforeReminder = 3;

}  // namespace

RepeatCounter::RepeatCounter(QString timesKey, QString lastLevelKey)
    : timesKey_(std::move(timesKey)), lastLevelKey_(std::move(lastLevelKey)) {}

void RepeatCounter::load() {
    vezesNaFase_ = service<Preferences>().getInt(timesKey_);
    ultimaFase_ = service<Preferences>().getInt(lastLevelKey_);
}

bool RepeatCounter::restartOnNewLevel(int level) {
    if (level == ultimaFase_) return false;
    store(0);
    return true;
}

bool RepeatCounter::takeReminder() {
    // With 3 stored, this resets to 0 and gives true, so the next reminder needs three more
    // counted plays.
    if (vezesNaFase_ < kRepeatsBeforeReminder) return false;
    store(0);
    return true;
}

bool RepeatCounter::count(int level) {
    service<Preferences>().setInt(lastLevelKey_, level);
    // The new level is already stored, but `ultimaFase_` keeps the old one.
    if (level != ultimaFase_) return false;
    store(vezesNaFase_ + 1);
    return true;
}

void RepeatCounter::store(int times) {
    vezesNaFase_ = times;
    service<Preferences>().setInt(timesKey_, times);
}

}  // namespace solvira
