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
    /// Stops at the limits of a whole number, with a log line, rather than wrapping round.
    void AddSaldo(int valor);
    /// Has no lower bound: the caller checks that the player can pay.
    void RemoveSaldo(int valor);
};

}  // namespace solvira
