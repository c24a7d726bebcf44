#pragma once

#include <QVariantList>

#include "core/sound/SoundEvent.h"
#include "games/walking/market/MarketVisit.h"

namespace solvira {

/// The list in the store, what is in the cart, and the checkout. A product still to buy is bought; any other is an
/// error and goes nowhere.
class ListaScript : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Feedback { NoFeedback, Acerto, Erro };
    Q_ENUM(Feedback)

    REF(solvira::MarketVisit, visit)
    /// The list's lines as `{ id, count, complete }`.
    STATE(QVariantList, linhas)
    /// What was bought, in the same form; copies bought one after the other share an entry.
    STATE(QVariantList, compras)
    /// One id for each item in the cart.
    STATE(QStringList, listaCompra)
    STATE(int, erros)
    /// How the last drop went, for a moment.
    STATE(Feedback, feedback, NoFeedback)
    STATE(bool, checkedOut)
    /// The names of what was still to buy at the checkout.
    STATE(QString, esquecidos)

    /// 8 for a right product, 7 for a wrong one.
    static inline SoundEvent _sfx;

    /// The checkout; only the first call counts.
    Q_INVOKABLE void Caixa();
    void disableAnim() { feedback = NoFeedback; }

    /// The number of lines.
    int qntdProdutos() const { return static_cast<int>(linhas->size()); }
    /// One id for each item still to buy, in the list's order.
    const QStringList& faltaComprar() const { return _FaltaComprar; }

    Q_SIGNAL void paid();

protected:
    void onEnable() override;
    void onStart() override;

private:
    void CriarListaCompraCarrinho(QString id);
    QVariantList describe(const QStringList& items) const;

    QStringList _Lista;
    QStringList _FaltaComprar;
    RoutineHandle feedbackEnd_;
};

}  // namespace solvira
