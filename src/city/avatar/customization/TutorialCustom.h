#pragma once

#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The steps of the customization screen's tutorial, which its flowchart and the screen's buttons call.
class TutorialCustom : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchartTutorial)

    // What the hand points at in each step.
    REF(QQuickItem, pele)
    REF(QQuickItem, cabelo)
    REF(QQuickItem, seta)
    REF(QQuickItem, pronto)
    /// What it points at now; null while it is hidden.
    REF(QQuickItem, indicador1)

    // What is shown.
    STATE(bool, fundoTutorial)
    STATE(bool, voltarbtn, true)
    STATE(bool, helpbtn, true)
    STATE(bool, categorias, true)
    STATE(bool, cores, true)
    STATE(bool, itens, true)

public:
    Q_INVOKABLE void InicioTutorial();
    /// After the choice of sex: on to the skin tone.
    Q_INVOKABLE void CorPele();
    /// After the choice of tone: on to the tabs.
    Q_INVOKABLE void MostrarCategorias();
    /// Points at the arrow, and watches from now on for a pause in the player's choices.
    Q_INVOKABLE void MostrarSetas();
    Q_INVOKABLE void MostrarVoltar();
    Q_INVOKABLE void MostrarTudo();
    Q_INVOKABLE void FimTutorial();
    Q_INVOKABLE void ReverTutorial();
    /// The player opened a tab: under the last hint, that means carrying on.
    Q_INVOKABLE void tabOpened();
    Q_INVOKABLE void ResetarInatividade();
    /// Sets the flowchart's "MostrarBotaoVoltar" once nothing has been chosen for five seconds.
    void ChecaInatividade();

protected:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

private:
    void pointAt(QQuickItem* target);
    Routine watchInactivity();

    int CidadeTut = 0;
    double timerAtivarBotaoVoltar = 0;
    RoutineHandle pointing_;
};

}  // namespace solvira
