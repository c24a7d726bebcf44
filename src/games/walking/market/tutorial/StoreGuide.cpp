/*
 * Points the hand at the next step and unlocks the button that goes with it. Finishing a step
 * removes the hand but leaves the button unlocked; `indicarCaixa` unlocks nothing.
 */
#include "games/walking/market/tutorial/StoreGuide.h"

#include "games/walking/market/rules/Shelves.h"

namespace solvira {

void StoreGuide::indicarLista() {
    listaAtiva = true;
    indicador = "Lista";
}

void StoreGuide::indicarInventario() {
    carrinhoAtivo = true;
    indicador = "Carrinho";
}

void StoreGuide::mostrarSair() {
    voltarAtivo = true;
    indicador = "Voltar";
}

void StoreGuide::indicarCaixa() {
    indicador = kCheckout;
}

void StoreGuide::stepDone(const QString& message) {
    indicador = QString();
    flowchart->send(message);
}

}  // namespace solvira
