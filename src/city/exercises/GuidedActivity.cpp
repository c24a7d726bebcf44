/*
 * Brackets an activity: the start reports it and keeps the screen awake, and the end lets the
 * screen sleep again. A subclass drives the countdown and decides when the result is due; if it
 * overrides the start or the end, it must call the one here too.
 */
#include "city/exercises/GuidedActivity.h"

#include "city/photo/PhotoRoute.h"
#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "core/share/ShareButton.h"
#include "engine/Time.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace solvira {

void GuidedActivity::onStart() {
    EventsHandler::instance().newEvent("exercicios_START_" + name_);
    service<Device>().keepScreenAwake(true);
    *ShareButton::gameID = kExercisesId;
    ShareButton::fase->clear();
}

void GuidedActivity::onDestroy() {
    service<Preferences>().setText("gameID", kExercisesId);
    service<Preferences>().save();
    service<Device>().keepScreenAwake(false);
}

void GuidedActivity::countDown() {
    tempo -= Time::kFixedStep;
    // With tempoMax 60 and 45 seconds left, the bar stands at -0.75.
    timeBarValue = -tempo / tempoMax;
}

void GuidedActivity::showResult() {
    underWay = false;
    timeBarShown = false;
    moedasGameOverTxt = "+" + QString::number(moedas_passouFase);
    gameOver = true;
    // Each call pays, so the caller must make sure that it runs once per activity.
    playerSave().carteira.AddSaldo(moedas_passouFase);
    service<Audio>().playEffect("exercises/sound/done");
}

}  // namespace solvira
