#pragma once

#include "engine/Component.h"

namespace solvira {

/// Follows the wallet's balance.
class MostrarMoedas : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, numberOnly)
    STATE(int, saldo_moedas)
    /// The balance, with the word for coins unless `numberOnly`.
    STATE(QString, text)

public:
    MostrarMoedas();

    Q_INVOKABLE void UpdateCoins();
    Q_INVOKABLE void DelayedUpdateCoins();

protected:
    void onEnable() override;
    void onDisable() override { cancelInvokes(); }
    /// Looks at the wallet in every frame that is taken: whatever changes the balance takes a frame of its own.
    void onUpdate(double delta) override;
    bool needsFrames() const override { return false; }
};

}  // namespace solvira
