#pragma once

#include "engine/flowchart/Flowchart.h"
#include "social/tree/canvas/Drag_Family.h"

namespace solvira {

/// Starts and ends the tree's tutorial, and holds what its blocks lock and point at. The tutorial runs while its
/// flowchart is enabled.
class TutorialArvoreHandler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)
    REF(solvira::Drag_Family, dragScript)
    /// The parent of the cards, which have a `personId`.
    REF(QQuickItem, familyContainer)

    /// What the hand points at, or null.
    REF(QQuickItem, indicatorUI)
    /// While set, only what the hand points at answers, and of the panel the buttons that `canAddFamiliar` allows.
    STATE(bool, locked)
    STATE(bool, canAddFamiliar)
    STATE(bool, canEditFamiliar)

public:
    /// The preference by which the description scene asks for the tutorial.
    static constexpr const char* kReplayKey = "ReverTutorialJogo";

    /// Locks every card and button, and the panning.
    Q_INVOKABLE void lockAll();
    Q_INVOKABLE void placeIndicatorObject(QQuickItem* target) { indicatorUI = target; }
    /// Points at the player's card.
    Q_INVOKABLE void placeIndicador();
    /// Points at the first relative's card.
    Q_INVOKABLE void placeIndicadorFamiliar();

    // What the player has done.
    Q_INVOKABLE void createFirstFamiliar() { flowchart->send("CreateFamiliar"); }
    Q_INVOKABLE void editFamiliar();
    Q_INVOKABLE void ZoomInClicked() { flowchart->send("ZoomInClicked"); }
    Q_INVOKABLE void ZoomOutClicked() { flowchart->send("ZoomOutClicked"); }
    Q_INVOKABLE void CentralizeClicked() { flowchart->send("CentralizeClicked"); }

    /// Ends the tutorial and unlocks everything.
    Q_INVOKABLE void finish();
    /// Likewise, and for later visits too.
    Q_INVOKABLE void clickSkipTutorial();
    /// Plays it again from the point at which the player's own record exists.
    Q_INVOKABLE void RewatchTutorial();

protected:
    void onStart() override;

private:
    Routine replayWhenLoaded();
    QQuickItem* cardOf(int personId) const;
};

}  // namespace solvira
