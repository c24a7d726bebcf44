#pragma once

#include "core/sound/SoundEvent.h"
#include "games/walking/grid/Walker.h"
#include "games/walking/market/MarketVisit.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

/// The list button. In free play a look beyond the free ones is bought with coins.
class IconeLista : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    REF(solvira::Walker, player)
    /// Without one, every look is free.
    REF(solvira::MoedasHandler, menuMoedasLista)
    /// The list is open.
    STATE(bool, ativa)
    /// Free looks that are left; 0 in training, where they are not counted.
    STATE(int, acessoFree)

public:
    /// Raised with 1 whenever the list opens or closes.
    static inline StaticEvent<int> Lista;
    /// Whether the list lets her walk.
    static inline StaticEvent<bool> playerMove;
    /// 0 when the list opens, 1 when it closes.
    static inline SoundEvent somILista;

    /// The button. It does nothing while she walks or after closing time.
    Q_INVOKABLE void ativaLista();
    /// A look has been bought.
    Q_INVOKABLE void TaskOnClick() { mostraLista(); }

protected:
    void onEnable() override;
    void onStart() override;

private:
    void mostraLista();

    bool _stopWorking = false;
};

}  // namespace solvira
