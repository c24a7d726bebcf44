import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// Asks before coins are spent. Its buttons are <objectName>Yes, <objectName>No and, short of coins, <objectName>NoCoins.
ModalPopup {
    id: panel

    required property MoedasHandler handler
    property alias phrase: explanation.phrase
    readonly property bool usedUp: handler.usesLeft === 0
    readonly property bool tooDear: handler.custo > 0 && handler.saldo_moedas < handler.custo

    function coins(amount: int): string {
        return amount === 1 ? Tr.text("Jogos/1Moeda") : amount + " " + Tr.text("Jogos/Moedas");
    }

    shown: handler.shown
    picture: "ui/art/coin"
    onDismissed: handler.decline()
    buttons: [
        RewardButton {
            objectName: panel.objectName + "Yes"
            visible: !panel.usedUp && !panel.tooDear
            phrase: panel.handler.custo > 0 ? "Acoes/Comprar" : "Jogos/Usar"
            silent: true
            onClicked: panel.handler.TaskOnClick()
        },
        DangerButton {
            objectName: panel.objectName + "NoCoins"
            visible: !panel.usedUp && panel.tooDear
            phrase: "Jogos/SemSaldo"
            onClicked: panel.handler.decline()
        },
        SecondaryButton {
            objectName: panel.objectName + "No"
            phrase: "Acoes/AgoraNao"
            onClicked: panel.handler.decline()
        }
    ]

    BodyText {
        id: explanation
        centered: true
    }
    RowLayout {
        visible: !panel.usedUp
        spacing: 24

        FigureWell {
            phrase: "Jogos/Preco"
            figure: panel.handler.custo > 0 ? panel.coins(panel.handler.custo) : Tr.text("Jogos/Gratis")
            textColor: panel.tooDear ? Theme.danger : Theme.ink
        }
        FigureWell {
            phrase: "Jogos/Saldo"
            figure: panel.coins(panel.handler.saldo_moedas)
            textColor: panel.tooDear ? Theme.danger : Theme.ink
        }
    }
    BodyText {
        visible: panel.usedUp || panel.tooDear
        phrase: panel.usedUp ? "Jogos/Esgotado" : "Jogos/SemSaldoTexto"
        centered: true
    }
}
