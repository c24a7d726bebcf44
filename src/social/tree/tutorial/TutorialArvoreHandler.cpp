/*
 * Chooses how the family tree's tutorial begins and keeps the state that says what is locked and
 * what the hand points at. On start it either replays after the tree has loaded or sends the
 * flowchart a start or skip message. Later player actions reach the flowchart as further messages,
 * and finish stops it and releases the locks.
 */
#include "social/tree/tutorial/TutorialArvoreHandler.h"

#include "platform/Preferences.h"
#include "social/tree/canvas/ArvorePersonControl.h"
#include "social/tree/save/ArvoreSaveManager.h"

namespace solvira {

namespace {
constexpr char kFirstTimeKey[] = "firstTimeArvore";
}

void TutorialArvoreHandler::onStart() {
    Preferences& preferences = service<Preferences>();
    if (preferences.getInt(kReplayKey) == 1) {
        // Cleared before the replay begins, so one request gives one replay and the next start
        // takes the other branch.
        preferences.setInt(kReplayKey, 0);
        startRoutine(replayWhenLoaded());
    } else {
        // A missing key reads as 1, so a new player gets the tutorial. clickSkipTutorial stores 0,
        // whereas finish leaves the key alone.
        flowchart->send(preferences.getInt(kFirstTimeKey, 1) == 1 ? "StartTutorial" : "PularTutorial");
    }
}

Routine TutorialArvoreHandler::replayWhenLoaded() {
    while (!ArvoreSaveManager::instance().loaded) co_await nextFrame();
    // The controller draws the tree first, and calls the tutorial off as it does so.
    co_await nextFrame();
    if (ArvoreSaveManager::instance().dados.hasPlayer()) {
        RewatchTutorial();
    } else {
        flowchart->send("StartTutorial");
    }
}

void TutorialArvoreHandler::lockAll() {
    locked = true;
    canAddFamiliar = false;
    canEditFamiliar = false;
    indicatorUI = nullptr;
    dragScript->_dragOff = true;
}

void TutorialArvoreHandler::placeIndicador() {
    indicatorUI = cardOf(Person::kPlayerId);
}

void TutorialArvoreHandler::placeIndicadorFamiliar() {
    indicatorUI = cardOf(ArvorePersonControl::kFirstRelative);
}

void TutorialArvoreHandler::editFamiliar() {
    if (!canEditFamiliar) return;
    // Cleared before the message goes out, so further edits send nothing until the flag is set
    // again.
    canEditFamiliar = false;
    flowchart->send("EditFamiliar");
}

void TutorialArvoreHandler::finish() {
    flowchart->stopAllBlocks();
    flowchart->setEnabled(false);
    locked = false;
    canEditFamiliar = false;
    indicatorUI = nullptr;
    dragScript->_dragOff = false;
}

void TutorialArvoreHandler::clickSkipTutorial() {
    service<Preferences>().setInt(kFirstTimeKey, 0);
    service<Preferences>().save();
    finish();
}

void TutorialArvoreHandler::RewatchTutorial() {
    flowchart->stopAllBlocks();
    // finish leaves the flowchart disabled, so it is enabled again before the message is sent.
    flowchart->setEnabled(true);
    flowchart->send("PlayerCreated");
}

QQuickItem* TutorialArvoreHandler::cardOf(int personId) const {
    // Searched afresh on each call, by the card's property. Without a matching card the result is
    // null and the hand points at nothing.
    for (QQuickItem* card : familyContainer->childItems()) {
        if (card->property("personId") == personId) return card;
    }
    return nullptr;
}

}  // namespace solvira
