/*
 * Opens and closes the shopping list, charging for a look once the free ones are gone. A bought
 * look comes back through `TaskOnClick`, which skips the charge.
 */
#include "games/walking/market/shopping/IconeLista.h"

#include "games/walking/market/floor/tempoMercado.h"

namespace solvira {
namespace {

constexpr int kLevelsPerFreeLook = 10;

}  // namespace

void IconeLista::onEnable() {
    listen(tempoMercado::_caixa, [this] { _stopWorking = true; });
}

void IconeLista::onStart() {
    if (visit->training) return;
    // The first level's tutorial needs one look.
    acessoFree = visit->level == 1 ? 1 : visit->level / kLevelsPerFreeLook;
}

void IconeLista::ativaLista() {
    if (_stopWorking || player->isMoving()) return;
    // Only opening costs a look; closing is free.
    if (!ativa && !visit->training && menuMoedasLista) {
        if (acessoFree <= 0) return menuMoedasLista->open();
        acessoFree -= 1;
    }
    mostraLista();
}

void IconeLista::mostraLista() {
    ativa = !ativa;
    playerMove(!ativa);
    Lista(1);
    somILista(ativa ? 0 : 1);
}

}  // namespace solvira
