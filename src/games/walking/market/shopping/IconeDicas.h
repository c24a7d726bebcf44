#pragma once

#include "games/walking/market/floor/PlayerCollision.h"
#include "games/walking/market/shopping/ListaScript.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

/// The hint button: points the way to the next product on the list.
class IconeDicas : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::ListaScript, lista)
    REF(solvira::PlayerCollision, player)
    REF(solvira::MoedasHandler, menuMoedasDicas)
    /// What the hand points at: a place's name, a product's id, "Voltar", or nothing.
    STATE(QString, indicadorDicas)
    STATE(int, dicasRestantes, 4)

public:
    /// The button: offers a hint for coins.
    Q_INVOKABLE void VerificaCompra();
    /// A hint has been bought.
    Q_INVOKABLE void TaskOnClick() { AtivarDicas(); }
    /// The offer was declined: the hint that was showing comes back, and counts as another.
    Q_INVOKABLE void TaskOnClick2();
    Q_INVOKABLE void desativaIndicador();

protected:
    void onEnable() override;

private:
    void AtivarDicas();
    QString nextStep() const;
    void hidePointer();

    bool dicaAtiva = false;
};

}  // namespace solvira
