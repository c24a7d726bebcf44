/*
 * Runs the purchase of a special action: `open` copies price and balance to the panel, then
 * `TaskOnClick` debits the wallet or `decline` turns the offer down. All checks go through one
 * `Cost`, built on demand from the settings, which also holds the count of uses.
 */
#include "training/level/coins/MoedasHandler.h"

#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Audio.h"

namespace solvira {
namespace {

MoedasData& wallet() {
    return playerSave().carteira;
}

}  // namespace

MoedasHandler::MoedasHandler() {
    connect(this, &MoedasHandler::useLimitChanged, this, &MoedasHandler::refreshUses);
    connect(this, &MoedasHandler::usosGratuitosChanged, this, &MoedasHandler::refreshUses);
}

Cost& MoedasHandler::custoAcaoEspecial() {
    const int limit = useLimit + usosGratuitos;
    const bool unlimited = useLimit < 0;
    // Until its first use the model follows the settings, which a game may take from its level.
    if (cost_ && cost_->NumUses() > 0) {
        // Rebuilding the model now would lose its count, so only the limit changes; later changes
        // to the prices have no effect.
        cost_->setLimit(limit, unlimited);
    } else if (*tipoCusto == Variavel) {
        cost_ = VariableCost({custos->begin(), custos->end()}, limit, usosGratuitos, unlimited);
    } else {
        // An empty price list gives 0, which makes the action free.
        cost_ = FixedCost(custos->value(0), limit, usosGratuitos, unlimited);
    }
    return *cost_;
}

void MoedasHandler::refreshUses() {
    usesLeft = useLimit < 0 ? -1 : std::max(0, useLimit + usosGratuitos - custoAcaoEspecial().NumUses());
}

bool MoedasHandler::canBuy() {
    const Cost& cost = custoAcaoEspecial();
    return cost.CheckUsable() && (cost.CurrentCost() == 0 || wallet().saldo >= cost.CurrentCost());
}

void MoedasHandler::open() {
    const Cost& cost = custoAcaoEspecial();
    custo = cost.CurrentCost();
    saldo_moedas = wallet().saldo;
    if (!cost.CheckUsable()) {
        logInfo(QString("Limite de %1 usos gratuitos e %2 usos pagos atingido!! (Mostrar mensagem para jogador)")
                    .arg(*usosGratuitos)
                    .arg(*useLimit));
    }
    if (holdsTime) service<Time>().setScale(0);
    shown = true;
}

void MoedasHandler::TaskOnClick() {
    if (!shown || !canBuy()) return;
    // The debit uses the price that `open` put on the panel, and counting the use afterwards moves
    // the model on to the next price.
    wallet().RemoveSaldo(custo);
    custoAcaoEspecial().CountNewUse();
    refreshUses();
    // Closing comes before the signal, so listeners find the panel hidden and held time running
    // again.
    close();
    service<Audio>().playEffect("core/sound/coin");
    Q_EMIT purchased();
}

void MoedasHandler::decline() {
    if (!shown) return;
    close();
    Q_EMIT declined();
}

void MoedasHandler::close() {
    // Time is restarted only if the panel was showing, so a `close` from `onDisable` leaves the
    // time scale alone when nothing was open.
    if (shown && holdsTime) service<Time>().setScale(1);
    shown = false;
}

}  // namespace solvira
