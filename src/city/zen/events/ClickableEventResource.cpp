/*
 * Credits the event's resource at once and then plays its flight to the counter. SetupAndCollect
 * fills the counter, credits and saves, and starts the animation; from then on onUpdate drives it
 * frame by frame until arrive refreshes the counter. The stock is settled before the flight
 * starts, so the animation decides nothing about what the player owns.
 */
#include "city/zen/events/ClickableEventResource.h"

#include <cmath>

#include "city/zen/events/AZEventoHandler.h"
#include "city/zen/gift/GiftSound.h"
#include "city/zen/model/ResourcesScriptableObject.h"
#include "city/zen/model/ZenStock.h"
#include "core/save/GeneralGameManager.h"

namespace solvira {

namespace {

/// The icon stands still for this long first, so that the player sees what it is.
constexpr double kSecondsBeforeFlight = 1.2;
// The damped curve nears 1 without reaching it, so this counts as the end. With a smoothing time
// of 0.3 it is passed after about one second of flight.
constexpr double kArrived = 0.99;

/// How far a critically damped move from rest has come.
double dampedProgress(double seconds, double smoothingTime) {
    const double phase = 2 * seconds / smoothingTime;
    return 1 - (1 + phase) * std::exp(-phase);
}

}  // namespace

void ClickableEventResource::SetupAndCollect(AreaZenRecurso resource) {
    const Resource* entry = ResourcesScriptableObject::instance().find(resource);
    if (!entry) return;
    // The counter is read before Collect, so that it starts from the old amount and changes when
    // the icon arrives.
    mostradorRecurso->recurso = resourceName(resource);
    mostradorRecurso->AtualizaRecursos();
    Collect(*entry);

    icon = entry->sprite;
    flight = 0;
    // Negative time is the wait: at -0.7 onUpdate still computes a progress of 0.
    flightSeconds_ = -kSecondsBeforeFlight;
    iconShown = true;
    counterShown = true;
    playGiftSound();
}

void ClickableEventResource::Collect(const Resource& entry) {
    // Counts collections, not units: one more whatever the quantity is.
    AZEventoHandler::setDailyCollectedResources(AZEventoHandler::DailyCollectedResources() + 1);
    quantity = ResourcesScriptableObject::instance().resourceEventQuantity;
    creditResource(entry, quantity);
    GeneralGameManager::instance().saveData();
}

void ClickableEventResource::onUpdate(double delta) {
    if (!iconShown) return;
    flightSeconds_ += delta;
    flight = dampedProgress(std::max(0.0, flightSeconds_), tempoIrParaMostrador);
    if (flight >= kArrived) arrive();
}

void ClickableEventResource::arrive() {
    // Also stops onUpdate, so that the arrival happens once per flight.
    iconShown = false;
    mostradorRecurso->AtualizaRecursos();
    invokeAfter(delayEsconderMostrador, [this] { counterShown = false; });
}

}  // namespace solvira
