#pragma once

#include "core/help/HelpScript.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The steps of the older creation screen's tutorial.
class TutorialCriacao : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, tutorial)
    REF(solvira::HelpScript, helpButton)

    // The two hands: what each points at, whether it is shown, and its gesture.
    REF(QQuickItem, indicador01)
    REF(QQuickItem, indicador02)
    STATE(bool, indicador01Ativo)
    STATE(bool, indicador02Ativo)
    STATE(int, action01)
    STATE(int, action02)

    // Which controls answer.
    STATE(bool, setas, true)
    STATE(bool, confirmar, true)
    STATE(bool, cancelar, true)

public:
    /// From the open help: closes it and plays the tutorial.
    Q_INVOKABLE void rewatchTutorial();
    Q_INVOKABLE void clickSkipTutorial();

    Q_INVOKABLE void placeIndicador(int id, QQuickItem* target, int action);
    Q_INVOKABLE void enableIndicador(bool first, bool second);
    Q_INVOKABLE void toggleBtns(bool active) { setas = active; }
    Q_INVOKABLE void disableConfirmar() { confirmar = false; }
    Q_INVOKABLE void enableConfirmar() { confirmar = true; }
    Q_INVOKABLE void disableCancelar() { cancelar = false; }
    Q_INVOKABLE void enableCancelar() { cancelar = true; }
    Q_INVOKABLE void enableHelp(bool enable) { helpButton->setEnabled(enable); }
    /// Frees every control, and remembers that the tutorial was seen.
    Q_INVOKABLE void finish();

protected:
    void onStart() override;
};

}  // namespace solvira
