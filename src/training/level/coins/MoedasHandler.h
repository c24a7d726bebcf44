#pragma once

#include <QList>
#include <optional>

#include "engine/Component.h"
#include "training/level/coins/Cost.h"

namespace solvira {

/// Sells one special action of a game for coins. `CoinPanel` shows it; its uses start again with each scene.
class MoedasHandler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum TipoCusto { Fixo, Variavel };
    Q_ENUM(TipoCusto)

    STATE(TipoCusto, tipoCusto, Fixo)
    /// The prices; with `Fixo` only the first counts.
    STATE(QList<int>, custos)
    /// The number of paid uses, or -1 for any number. A game may change it at any time.
    STATE(int, useLimit, -1)
    STATE(int, usosGratuitos)
    /// Stops game time while the panel shows.
    STATE(bool, holdsTime)

    STATE(bool, shown)
    /// The price on the panel, which is the price paid while `purchased` is emitted.
    STATE(int, custo)
    STATE(int, saldo_moedas)
    /// Free and paid uses that are left, or -1 when there is no limit.
    STATE(int, usesLeft, -1)

public:
    MoedasHandler();

    /// Whether a use is left and the wallet covers its price.
    bool canBuy();

    /// Shows the panel with the present price and balance.
    Q_INVOKABLE void open();
    /// Debits the price and counts the use; does nothing unless the panel shows and `canBuy`.
    Q_INVOKABLE void TaskOnClick();
    Q_INVOKABLE void decline();
    /// Hides the panel without an answer.
    void close();

    Q_SIGNAL void purchased();
    Q_SIGNAL void declined();

protected:
    void onAwake() override { refreshUses(); }
    void onDisable() override { close(); }

private:
    Cost& custoAcaoEspecial();
    void refreshUses();

    std::optional<Cost> cost_;
};

}  // namespace solvira
