import Solvira.Training
import Solvira.Ui

// The player's coins, kept up to date.
CoinCounter {
    objectName: "wallet"
    coins: balance.saldo_moedas

    MostrarMoedas { id: balance; numberOnly: true }
}
