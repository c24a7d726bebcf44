#pragma once

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Starts and ends the challenge panel's tutorial, and switches for its flowchart what the player may touch.
class DesafioDiarioTutorial : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)
    /// The guide speaks of the streak marks: the next one to be earned is ringed.
    STATE(bool, checks)
    STATE(bool, backBtn, true)
    STATE(bool, bntsHouse, true)
    STATE(bool, bntsChalleng, true)

public:
    /// Plays the tutorial unless it has been seen or skipped.
    Q_INVOKABLE void CallTutorial();
    Q_INVOKABLE void showCheck(bool active) { checks = active; }
    Q_INVOKABLE void activeBtns(bool active) { backBtn = active; }
    Q_INVOKABLE void activeBtnsHouse(bool active) { bntsHouse = active; }
    /// `activeBtnsHouse`, a moment later.
    Q_INVOKABLE void challengeDesactiveBnts(bool active);
    Q_INVOKABLE void desactiveChallengesBtn(bool active) { bntsChalleng = active; }
    /// Ends the tutorial for good and frees every button.
    Q_INVOKABLE void jumpTutorial();

protected:
    void onStart() override { CallTutorial(); }
    void onDisable() override { freeButtons(); }

private:
    void freeButtons();
};

}  // namespace solvira
