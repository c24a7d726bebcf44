#pragma once

#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Guides a newcomer through the game's description, once, while the city's tour is pending.
class DescricaoSelecionaTutorial : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, tutorial)
    /// The hand points at the play button.
    STATE(bool, indicadorUI)

public:
    Q_INVOKABLE void placeIndicador(bool ativo) { indicadorUI = ativo; }
    Q_INVOKABLE void PularTutorial() { tutorial->send("pular"); }
    Q_INVOKABLE void DesativarTutorialSelecao();

protected:
    void onStart() override;
};

}  // namespace solvira
