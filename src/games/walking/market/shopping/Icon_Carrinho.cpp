/*
 * Toggles the cart view and holds the shopper still while it is open. Closing time shuts the view
 * for good, without raising `toggled`, which only a press does.
 */
#include "games/walking/market/shopping/Icon_Carrinho.h"

#include "games/walking/market/floor/tempoMercado.h"

namespace solvira {

void Icon_Carrinho::onEnable() {
    listen(tempoMercado::_caixa, [this] {
        _stopWorking = true;
        show(false);
    });
}

void Icon_Carrinho::botaoApertado() {
    if (_stopWorking) return;
    show(!_dentroCarrinho);
    Q_EMIT toggled();
}

void Icon_Carrinho::show(bool open) {
    _dentroCarrinho = open;
    playerMotion->hold(AStar2D::Hold::Cart, open);
}

}  // namespace solvira
