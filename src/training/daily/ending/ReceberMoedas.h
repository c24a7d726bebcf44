#pragma once

#include "training/daily/TelaFimTreino.h"

namespace solvira {

/// The gift: it opens into a shower of coins, counts them into the balance, and leads on.
class ReceberMoedas : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The screen whose reward this is. Without one it is the cafeteria's gift of a single coin.
    REF(solvira::TelaFimTreino, telaFimTreino)
    /// Follows the reward that completes the day.
    REF(solvira::TrainingScreen, nextScreen)
    /// The most coins that fall, however large the reward.
    STATE(int, targetMoedas, 12)
    STATE(bool, jaRecebeu)
    STATE(int, coinCount)
    /// The added amount is on its way to the balance.
    STATE(bool, textoSomar)
    STATE(int, somaMoedasTxt)
    STATE(int, moedasTxt)

public:
    /// Wraps the gift anew.
    Q_INVOKABLE void prepare();
    /// The tap on the gift; only the first one counts.
    Q_INVOKABLE void open();
    /// On to the next screen when the day is complete, otherwise to the hub.
    Q_INVOKABLE void VoltaMenu();

    /// The cafeteria's gift is over, and this is the new balance.
    Q_SIGNAL void received(int saldo);

private:
    Routine animacaoContagem();
    void voltaMenu();
};

}  // namespace solvira
