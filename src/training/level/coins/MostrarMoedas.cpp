#include "training/level/coins/MostrarMoedas.h"

#include "core/save/GeneralGameManager.h"
#include "engine/text/Phrases.h"

namespace solvira {
namespace {

constexpr double kDelayedUpdate = 0.5;

}  // namespace

MostrarMoedas::MostrarMoedas() {
    // Known from the beginning, so that a counter does not count up from 0 in every scene.
    UpdateCoins();
}

void MostrarMoedas::onEnable() {
    listen(service<Phrases>().languageChanged, &MostrarMoedas::UpdateCoins);
    UpdateCoins();
}

void MostrarMoedas::onUpdate(double) {
    if (playerSave().carteira.saldo != saldo_moedas) UpdateCoins();
}

void MostrarMoedas::UpdateCoins() {
    saldo_moedas = playerSave().carteira.saldo;
    const QString number = QString::number(saldo_moedas);
    text = numberOnly ? number : number + " " + phrase("Jogos/Moedas");
}

void MostrarMoedas::DelayedUpdateCoins() {
    invokeAfter(kDelayedUpdate, [this] { UpdateCoins(); });
}

}  // namespace solvira
