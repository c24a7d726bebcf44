/*
 * Sells hints and works out where the hand should point. A hint stays active until the player acts
 * on it by reaching a shelf or the checkout, going back, using the list or buying a right product.
 */
#include "games/walking/market/shopping/IconeDicas.h"

#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/shopping/Icon_Mercado.h"
#include "games/walking/market/shopping/IconeLista.h"

namespace solvira {
namespace {

constexpr double kPointingDelay = 0.2;

}  // namespace

void IconeDicas::onEnable() {
    const auto takeAway = [this](auto) { desativaIndicador(); };
    listen(PlayerCollision::entrouEstante, takeAway);
    listen(PlayerCollision::somCaixaIn, takeAway);
    listen(Icon_Mercado::iconeVoltar, takeAway);
    listen(IconeLista::Lista, takeAway);
    listen(ListaScript::_sfx, [this](int) {
        // Relies on `ListaScript` setting `feedback` before it raises `_sfx`. A wrong product
        // leaves the hint standing.
        if (lista->feedback == ListaScript::Acerto) desativaIndicador();
    });
}

void IconeDicas::VerificaCompra() {
    if (dicasRestantes <= 0) return;
    // `dicaAtiva` is kept, so that declining the offer can bring the hint back.
    hidePointer();
    lista->disableAnim();
    menuMoedasDicas->open();
}

void IconeDicas::TaskOnClick2() {
    if (dicaAtiva) AtivarDicas();
}

void IconeDicas::AtivarDicas() {
    dicaAtiva = true;
    dicasRestantes -= 1;
    hidePointer();
    invokeAfter(kPointingDelay, [this] { indicadorDicas = nextStep(); });
}

QString IconeDicas::nextStep() const {
    const QString produto = lista->faltaComprar().value(0);
    // With nothing left to buy there is no shelf, so the way leads to the checkout. A shopper at
    // any shelf but the right one is first sent back with "Voltar".
    const int shelf = shelfOf(produto);
    const QString place = shelf == kNoShelf ? kCheckout : kShelves[shelf].name;
    if (player->estante->isEmpty()) return place;
    return *player->estante == place ? produto : "Voltar";
}

void IconeDicas::desativaIndicador() {
    dicaAtiva = false;
    hidePointer();
}

void IconeDicas::hidePointer() {
    // Stops a hand that is still waiting out its delay from appearing later.
    cancelInvokes();
    indicadorDicas = QString();
}

}  // namespace solvira
