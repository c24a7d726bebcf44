#pragma once

#include "engine/flowchart/Flowchart.h"
#include "games/walking/market/MarketVisit.h"

namespace solvira {

/// The planning scene's half of the first level's tutorial.
class TutorialListaMercado : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    REF(solvira::Flowchart, flowchartTutorial)
    /// The countdown runs; the first level's list is not timed.
    STATE(bool, timed, true)
    /// A hand points at the way to the store.
    STATE(bool, indicador)

public:
    /// Shows the hand to a player who lingers.
    Q_INVOKABLE void listaTutorial();
    /// Skips the store's tutorial too.
    Q_INVOKABLE void PularTutorial();

protected:
    void onStart() override;
};

}  // namespace solvira
