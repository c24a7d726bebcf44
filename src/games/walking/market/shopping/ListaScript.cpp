/*
 * Keeps the list in the store up to date as products are dropped into the cart, and settles what
 * was forgotten at the checkout. `_Lista` stays as planned while `_FaltaComprar` shrinks, and the
 * lines on show are rebuilt from both. After the checkout, drops are ignored.
 */
#include "games/walking/market/shopping/ListaScript.h"

#include "games/walking/market/floor/PlayerCollision.h"
#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/rules/ShoppingList.h"
#include "games/walking/market/shopping/Icon_Mercado.h"
#include "games/walking/market/shopping/Obj_DragNDrop.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr int kWrongSound = 7;
constexpr int kRightSound = 8;
constexpr double kFeedbackSeconds = 2;

}  // namespace

void ListaScript::onEnable() {
    listen(Obj_DragNDrop::myDelegate, &ListaScript::CriarListaCompraCarrinho);
    listen(Obj_DragNDrop::itemSelect, [this](bool held) {
        if (held) disableAnim();
    });
    listen(Icon_Mercado::iconeVoltar, [this](bool) { disableAnim(); });
    listen(PlayerCollision::_apagou, &ListaScript::Caixa);
}

void ListaScript::onStart() {
    const QString planned = visit->level == 1 ? kFirstProduct : service<Preferences>().getText(marketKey::kList);
    _FaltaComprar = _Lista = planned.split(',', Qt::SkipEmptyParts);
    linhas = describe(_Lista);
}

QVariantList ListaScript::describe(const QStringList& items) const {
    QVariantList lines;
    for (const ListLine& line : linesOf(items)) {
        // An id is complete once no copy of it is left to buy, so with two of three copies in the
        // cart it is still open, in the list and the cart alike.
        lines.append(
            QVariantMap{{"id", line.id}, {"count", line.count}, {"complete", !_FaltaComprar.contains(line.id)}});
    }
    return lines;
}

void ListaScript::CriarListaCompraCarrinho(QString id) {
    if (checkedOut) return;
    // Takes out one copy, the first. A copy beyond the planned count therefore counts as an error.
    const bool wanted = _FaltaComprar.removeOne(id);
    if (wanted) {
        listaCompra.edit([&](QStringList& bought) { bought.append(id); });
        linhas = describe(_Lista);
        compras = describe(listaCompra);
    } else {
        erros += 1;
    }

    // Must be set before `_sfx` is raised, since the hint button reads it when it hears the sound.
    feedback = wanted ? Acerto : Erro;
    // Otherwise the timer of an earlier drop would cut this feedback short.
    feedbackEnd_.stop();
    feedbackEnd_ = invokeAfter(kFeedbackSeconds, [this] { disableAnim(); });
    _sfx(wanted ? kRightSound : kWrongSound);
}

void ListaScript::Caixa() {
    if (checkedOut) return;
    QStringList names;
    for (const ListLine& line : linesOf(_FaltaComprar)) names.append(gambiarraPraPegarNomes(line.id));
    // Filled in before `paid`, so its listeners can read it.
    esquecidos = names.join(", ");
    checkedOut = true;
    Q_EMIT paid();
}

}  // namespace solvira
