/*
 * Measures the wait for a gift from a start time kept in the save, so it goes on while the scene
 * is closed. CreateTimerResource records the start, CheckTimerResource compares the elapsed
 * seconds with the configured minutes, and ShowResourceScreen credits the gift, clears the timer
 * and reveals the drops. Changes to the saved day set its dirty flag.
 */
#include "city/zen/gift/GiftTimer.h"

#include "city/zen/model/ResourcesScriptableObject.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace solvira {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

TreinoDiarioData& day() {
    return playerSave().areas.treinamentoDiario;
}

ResourcesScriptableObject& rewards() {
    return ResourcesScriptableObject::instance();
}

}  // namespace

GiftWait giftWait(int totalMinutes, qint64 elapsedSeconds) {
    // Clamped before narrowing, so a clock set back gives 0 and a long absence gives the total.
    // With 240 minutes and 5430 seconds, 90 have elapsed and 150 are left: 2 hours, 30 minutes and
    // 37 percent, the fraction being cut off.
    const int elapsed = static_cast<int>(std::clamp<qint64>(elapsedSeconds / kSecondsPerMinute, 0, totalMinutes));
    const int left = totalMinutes - elapsed;
    return {left / kMinutesPerHour, left % kMinutesPerHour,
            static_cast<int>(GiftTimer::PercentCalc(totalMinutes, elapsed))};
}

double GiftTimer::PercentCalc(double total, double value) {
    // No wait at all counts as complete, which also avoids dividing by zero.
    return total > 0 ? std::clamp(100 * value / total, 0.0, 100.0) : 100;
}

void GiftTimer::onStart() {
    // The multiplier lives in the shared rewards object, so a value set earlier would otherwise
    // carry over.
    SetResourceRewardMultiplier(1);
    SetResourceState();
    // Once more after the whole scene has started, because the day's challenges may load after this.
    invokeAfter(0, [this] { SetResourceState(); });
}

void GiftTimer::CreateTimerResource() {
    // A running timer keeps its start; asking again does not lengthen the wait.
    if (!day().resourceRequestActive) SaveTimerResource();
    AttScreeens();
}

void GiftTimer::SaveTimerResource() {
    day().resourceRequestDate = storedDateTime(service<Clock>().now());
    day().resourceRequestActive = true;
    day().dirty = true;
}

bool GiftTimer::CheckTimerResource() {
    return day().resourceRequestActive && TimerCount() >= rewards().timerMinutes() * kSecondsPerMinute;
}

qint64 GiftTimer::TimerCount() {
    if (!day().resourceRequestActive) return 0;
    if (const auto start = parseStoredDate(day().resourceRequestDate)) return start->secsTo(service<Clock>().now());
    logWarning("The start of the gift timer cannot be read; it starts again.");
    // An unreadable start costs the player the time waited so far, but the timer can finish again.
    // Even a mere check may thus write to the save.
    SaveTimerResource();
    return 0;
}

void GiftTimer::ShowResourceScreen() {
    // Credited before the reveal, so leaving the screen midway loses nothing.
    AddResource();
    DeleteTimerSave();
    AttScreeens();
    resourceScreen = true;
    // A reveal still running would add its drops to the new list.
    stopAllRoutines();
    startRoutine(ShowResource());
}

Routine GiftTimer::ShowResource() {
    resourceIcons = QVariantList();
    // A copy, because the shared list may change while the routine is paused between drops.
    const std::vector<ResourceDrop> drops = rewards().LastResources;
    for (const ResourceDrop& drop : drops) {
        resourceIcons.edit([&](QVariantList& icons) { icons << drop.resource.shown(drop.quantity); });
        if (revealInterval() > 0) co_await seconds(revealInterval());
    }
}

void GiftTimer::DeleteTimerSave() {
    day().resourceRequestDate.clear();
    // With the flag down the elapsed test fails, so the same wait cannot give a second gift.
    day().resourceRequestActive = false;
    day().resourceAlreadyReceived = true;
    day().dirty = true;
}

void GiftTimer::AddResource() {
    rewards().ResourceProduction();
}

void GiftTimer::SetResourceRewardMultiplier(int multiplier) {
    rewards().ResourcesMultiplier = multiplier;
}

}  // namespace solvira
