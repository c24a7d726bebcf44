#pragma once

#include "engine/Component.h"

namespace solvira {

/// Shows the hair options two at a time.
class EscolheCabeloCriacao : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, count)
    /// The option in the right slot; the left slot has the one before.
    STATE(int, _mostraCabelo, 1)
    STATE(bool, canGoBack)
    STATE(bool, canGoForward, true)
    /// The slot that shows the chosen style: 0 left, 1 right, -1 neither.
    STATE(int, highLight, -1)

public:
    /// Pages forward for 0 or more, otherwise back.
    Q_INVOKABLE void novasOpcoes(int direction);
    void cabeloEscolhido(int style);

protected:
    void onEnable() override;

private:
    void highlightAtivado();

    int _cabeloSelecionado = -1;
    bool inicio = false;
};

}  // namespace solvira
