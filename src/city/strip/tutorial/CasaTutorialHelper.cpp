/*
 * Guides the practice walk by matching the flowchart's "TutState" with the place the strip has
 * reached. BotoesCanvas announces each arrival, and onHouseMotionEnded either sends the flowchart
 * its next message or, while a target is set, takes one more step towards it. Progress that must
 * outlive the scene is kept in the preferences.
 */
#include "city/strip/tutorial/CasaTutorialHelper.h"

#include "platform/Preferences.h"

namespace solvira {

namespace {

// Values of the flowchart's "TutState".
constexpr int kFree = 0;
constexpr int kSeekingKittens = 3;
constexpr int kChallengeSeen = 4;
constexpr int kOver = 5;

}  // namespace

void CasaTutorialHelper::onStart() {
    if (tutState() == kFree) clearProgress();
    // The kittens' stage is the one that keeps its restrictions on entering the scene; the others
    // start with everything enabled.
    if (tutState() != kSeekingKittens) {
        jumpTutorial();
    } else if (service<Preferences>().getInt("DesafioTut") == 1) {
        // The challenge was already seen, so the search for the kittens is not asked for again.
        tutorial->setVariable("TutState", kChallengeSeen);
    }
}

void CasaTutorialHelper::clearProgress() {
    service<Preferences>().setInt("DesafioTut", 0);
    service<Preferences>().setInt("GatinhosTut", 0);
}

void CasaTutorialHelper::jumpTutorial() {
    parteDaCasaAlvo.reset();
    toggleAllInteraction(true);
    botoesMovimento->checkButtons();
}

void CasaTutorialHelper::rewatchTutorial() {
    tutorial->setVariable("TutState", kFree);
    clearProgress();
    tutorial->send("StartFlowchart");
}

void CasaTutorialHelper::clickGato() {
    if (tutState() <= kSeekingKittens) tutorial->send("JogarGatinho");
}

void CasaTutorialHelper::moveTo(int place) {
    parteDaCasaAlvo = place;
    // A standing strip will announce nothing, so the handler is called by hand: it takes the first
    // step, or drops the target if this is the place. During a walk the coming arrival does the
    // same.
    if (!botoesMovimento->walking) onHouseMotionEnded(botoesMovimento->getParteDaCasa());
}

void CasaTutorialHelper::onHouseMotionEnded(int place) {
    // Messages depend on the player's own steps; an arrival during an automatic walk sends none.
    if (!parteDaCasaAlvo) {
        if (tutState() == kFree && place == kGardenPlace) tutorial->send("MostrarJardim");
        if (tutState() == kSeekingKittens && place == kKittensPlace) {
            tutorial->send("MostrarGatinho");
            botoesMovimento->setEnableButtons(false);
        }
    } else if (place == *parteDaCasaAlvo) {
        parteDaCasaAlvo.reset();
    } else if (tutState() != kOver) {
        *parteDaCasaAlvo > place ? botoesMovimento->MoveLeft() : botoesMovimento->MoveRight();
        // The arrival has just refreshed the arrows, so they have to be disabled again at every
        // step.
        botoesMovimento->setEnableButtons(false);
    }
}

}  // namespace solvira
