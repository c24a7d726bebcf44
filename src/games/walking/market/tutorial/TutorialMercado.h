#pragma once

#include "engine/flowchart/Flowchart.h"
#include "games/walking/market/shopping/ListaScript.h"

namespace solvira {

/// Decides what the guide says in the store: the first level's tutorial, the word about hints once on a device, and
/// the reminder after three wrong products.
class TutorialMercado : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    REF(solvira::Flowchart, flowchartTutorial)
    REF(solvira::ListaScript, listaScript)

public:
    /// The word about hints has been said.
    Q_INVOKABLE void PrimeiraDicaFalse();

protected:
    void onStart() override;
    void onUpdate(double delta) override;
    /// A wrong product is only put in the cart by a touch, after which frames follow.
    bool needsFrames() const override { return false; }

private:
    void startFirstLevel();

    bool lembrar = true;
};

}  // namespace solvira
