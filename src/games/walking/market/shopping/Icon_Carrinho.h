#pragma once

#include "games/walking/market/floor/AStar2D.h"

namespace solvira {

/// The button that shows what is in the cart.
class Icon_Carrinho : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AStar2D, playerMotion)
    /// The cart view is open.
    STATE(bool, _dentroCarrinho)

public:
    Q_INVOKABLE void botaoApertado();

    Q_SIGNAL void toggled();

protected:
    void onEnable() override;

private:
    void show(bool open);

    bool _stopWorking = false;
};

}  // namespace solvira
