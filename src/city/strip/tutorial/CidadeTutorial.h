#pragma once

#include "city/strip/BotoesCanvas.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The tour of a first visit to the town: its buildings, the arrows and the daily challenge.
class CidadeTutorial : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Pointer { Nowhere, AtKittens, AtArrows, AtChallenge };
    Q_ENUM(Pointer)

    REF(solvira::Flowchart, flowchartTutorial)
    REF(solvira::BotoesCanvas, cenarioCidade)
    /// The avatar and the navigation panel are shown.
    STATE(bool, player, true)
    STATE(bool, painelNavegacao, true)
    /// The buildings and the navigation buttons can be pressed.
    STATE(bool, interactive, true)
    STATE(Pointer, indicador, Nowhere)

    Q_INVOKABLE void InicioTutorial();
    Q_INVOKABLE void InstrucoesGatinhos();
    Q_INVOKABLE void InstrucoesNavegacao();
    Q_INVOKABLE void InstrucoesDesafio();
    Q_INVOKABLE void FimTutorial();
    Q_INVOKABLE void ReverTutorial();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void pointSoon(Pointer place);
    void storeProgress(int pending);
};

}  // namespace solvira
