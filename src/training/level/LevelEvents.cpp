/*
 * Builds the parameters of a level's analytics events: each public method adds its own details to
 * the fields that send fills in for all of them, and send passes the result to EventsHandler.
 */
#include "training/level/LevelEvents.h"

#include "core/analytics/EventsHandler.h"

namespace solvira {
namespace {

void send(const LevelEvents& level, const QString& name, const DataDictionary& details) {
    DataDictionary parameters{{"game_name", level.gameName}, {"difficulty", level.difficulty}};
    // Details can replace the two values set above, while the screens and the age are written
    // afterwards and win over equal keys.
    for (const auto& [key, value] : details) parameters[key] = value;
    parameters["previous_screen"] = level.previousScreen;
    parameters["current_screen"] = level.currentScreen();
    // The reports built on these events know the key with its trailing blank.
    parameters["estimated_age "] = level.age;
    EventsHandler::instance().newEvent(name, parameters);
}

}  // namespace

void LevelEvents::sendStart(const QString& name) const {
    send(*this, name, {{"training", training}});
}

void LevelEvents::sendResult(const QString& name) const {
    send(*this, name, {{"training", training}, {"score", score}, {"time", time}});
}

void LevelEvents::sendPurchase(const QString& action, int cost) const {
    send(*this, "buy_action", {{"special_action", action}, {"cost", cost}});
}

}  // namespace solvira
