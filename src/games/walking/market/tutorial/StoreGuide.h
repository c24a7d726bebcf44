#pragma once

#include "engine/flowchart/Flowchart.h"
#include "games/walking/market/floor/AStar2D.h"

namespace solvira {

/// What a tutorial can do to the store: point at things, and keep all but the next step shut. The store starts shut.
class StoreGuide : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each tutorial derives its own guide.")
    REF(solvira::Flowchart, flowchart)
    REF(solvira::AStar2D, moveScript)

    /// What the hand points at: a place's name, a product's id, "Voltar", "Lista", "Carrinho", or nothing.
    STATE(QString, indicador)
    /// The names of the places that respond to the shopper.
    STATE(QStringList, openPlaces)
    /// The ids of the products that can be dragged.
    STATE(QStringList, openProducts)
    STATE(bool, listaAtiva)
    STATE(bool, carrinhoAtivo)
    STATE(bool, voltarAtivo)

public:
    Q_INVOKABLE void moverChar(bool active) { moveScript->hold(AStar2D::Hold::Tutorial, !active); }
    Q_INVOKABLE void podeMover() { moverChar(true); }
    Q_INVOKABLE void indicarLista();
    Q_INVOKABLE void indicarInventario();
    Q_INVOKABLE void mostrarSair();
    Q_INVOKABLE void indicarCaixa();

protected:
    void onAwake() override { moverChar(false); }

    /// Takes the hand away and tells the flowchart that a step is done.
    void stepDone(const QString& message);
};

}  // namespace solvira
