#pragma once

#include "core/sound/SoundEvent.h"
#include "engine/Component.h"
#include "games/walking/market/floor/tempoMercado.h"

namespace solvira {

/// The button that leads from a shelf panel back to the floor.
class Icon_Mercado : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The shelf panels are to close; always false.
    static inline StaticEvent<bool> iconeVoltar;
    static inline SoundEvent somIMercado;
    static constexpr int kBackSound = 1;

    Q_INVOKABLE void press() {
        somIMercado(kBackSound);
        iconeVoltar(false);
    }

protected:
    void onEnable() override {
        listen(tempoMercado::_caixa, [] { iconeVoltar(false); });
    }
};

}  // namespace solvira
