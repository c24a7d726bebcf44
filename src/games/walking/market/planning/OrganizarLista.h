#pragma once

#include "engine/Stopwatch.h"
#include "engine/flowchart/Flowchart.h"
#include "games/walking/market/MarketVisit.h"
#include "games/walking/market/rules/ShoppingList.h"

namespace solvira {

/// The planning scene: draws the list, lets the player reorder it and hands it to the store.
class OrganizarLista : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    REF(solvira::Flowchart, flowchart)
    /// "2 x Tomate", in the player's order.
    STATE(QStringList, labels)
    STATE(QStringList, pictures)
    /// Clear for a moment at first, so that the tap which opened the scene cannot leave it.
    STATE(bool, irMercado)

public:
    Q_INVOKABLE void changeList(int fromIndex, int toIndex);
    /// Hands the list in and opens the store, once.
    Q_INVOKABLE void criouListaPropria();
    /// The scene is about to be reloaded for a new list.
    Q_INVOKABLE void Reiniciar() { visit->stayInMarket(); }

    const ShoppingList& listaArrumada() const { return list_; }

protected:
    void onStart() override;

private:
    void startGuidance();
    void publish();

    ShoppingList list_;
    int _itensMovimentados = 0;
    /// Runs until the list is handed in.
    Stopwatch _timePlanejando;
    bool handedIn_ = false;
};

}  // namespace solvira
