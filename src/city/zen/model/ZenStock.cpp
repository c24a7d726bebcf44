/*
 * Reads and changes what the player holds, directly in the player's save. Each call picks between
 * two places: coins go by the wallet's balance, other kinds by the stock entry at the resource's
 * id. Costs name only a kind, so canPay and pay first look up the table entry to learn that id.
 */
#include "city/zen/model/ZenStock.h"

#include <algorithm>

#include "city/zen/model/ResourcesScriptableObject.h"
#include "core/save/GeneralGameManager.h"

namespace solvira {

namespace {

RecursosData& stock() {
    return playerSave().areas.areaZen.recursos;
}

MoedasData& wallet() {
    return playerSave().carteira;
}

}  // namespace

int amountHeld(const Resource& resource) {
    return resource.recurso == AreaZenRecurso::Moedas ? wallet().saldo : stock().quantidade(resource.id);
}

void creditResource(const Resource& resource, int quantity) {
    if (resource.recurso == AreaZenRecurso::Moedas) {
        wallet().AddSaldo(quantity);
    } else {
        stock().AddRecurso(resource.id, quantity);
    }
}

void coverResourceTable() {
    // Ids are row positions, so the row count is the size needed: five rows use ids 0 to 4.
    stock().checkSize(static_cast<int>(ResourcesScriptableObject::instance().Resources.size()));
}

bool canPay(const Recurso& line) {
    const auto& table = ResourcesScriptableObject::instance();
    if (line.recurso == AreaZenRecurso::Moedas) return !table.Resources.empty() && wallet().saldo >= line.quantidade;
    const Resource* entry = table.find(line.recurso);
    return entry && amountHeld(*entry) >= line.quantidade;
}

bool canPay(const Cost& cost) {
    // An empty cost can always be paid. The lambda is needed because canPay is overloaded and its
    // bare name would be ambiguous here.
    return std::ranges::all_of(cost, [](const Recurso& line) { return canPay(line); });
}

void pay(const Recurso& line) {
    const Resource* entry = ResourcesScriptableObject::instance().find(line.recurso);
    if (!entry) return;
    if (line.recurso == AreaZenRecurso::Moedas) wallet().RemoveSaldo(line.quantidade);
    // In saves, the coins' own stock entry counts down what was spent here.
    stock().UsaRecurso(entry->id, line.quantidade);
}

}  // namespace solvira
