import QtQuick
import Solvira.Engine
import Solvira.Ui

// The wallet: a coin and a number that counts its way to each new value.
Surface {
    id: counter

    property int coins: 0
    property int shownCoins: coins

    implicitWidth: amount.x + amount.implicitWidth + Theme.gap
    implicitHeight: 112
    radius: height / 2
    elevation: 8
    border.color: Theme.reward
    border.width: Theme.stroke
    Accessible.role: Accessible.Indicator
    Accessible.name: Tr.text("Ui/Moedas").arg(coins)

    Behavior on shownCoins {
        ParallelAnimation {
            NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: coin; property: "scale"; to: 1.2; duration: Theme.quick }
                NumberAnimation { target: coin; property: "scale"; to: 1; duration: Theme.gentle }
            }
        }
    }

    Picture {
        id: coin
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 88
        height: 88
        source: "ui/art/coin"
    }
    BodyText {
        id: amount
        x: coin.x + coin.width + Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        text: counter.shownCoins
        font.bold: true
    }
}
