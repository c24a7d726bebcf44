#pragma once

#include "games/walking/market/floor/PlayerCollision.h"
#include "games/walking/market/shopping/ListaScript.h"

namespace solvira {

/// Reports the shopper's contacts to the first level's tutorial, whose checkout asks no question.
class PlayerColissaoMercadoTutorial : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    REF(solvira::ListaScript, listaScript)

public:
    static inline StaticEvent<> colisaoTutorial;

    Q_INVOKABLE void botaoDesligaTutorial() { setEnabled(false); }

protected:
    void onEnable() override {
        listen(PlayerCollision::entrouEstante, [](bool) { colisaoTutorial(); });
        listen(PlayerCollision::somCaixaIn, [this](int) { listaScript->Caixa(); });
    }
    void onStart() override {
        if (visit->level != 1) setEnabled(false);
    }
};

}  // namespace solvira
