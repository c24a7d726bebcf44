#pragma once

namespace solvira {

/// The coin wallet.
struct MoedasData {
    int saldo = 0;
    bool dirty = false;

    void SetData(int valor) {
        saldo = valor;
        dirty = true;
    }
    void AddSaldo(int valor) { SetData(saldo + valor); }
    /// Has no lower bound: the caller checks that the player can pay.
    void RemoveSaldo(int valor) { SetData(saldo - valor); }
};

}  // namespace solvira
