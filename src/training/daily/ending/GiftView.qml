pragma ComponentBehavior: Bound

import QtQuick
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The gift and its shower of coins. A tap anywhere opens it. Without a background it dims the scene behind it.
Item {
    id: view

    required property ReceberMoedas gift
    property string background
    readonly property int shakeDuration: 2000
    readonly property real shakeStrength: 75

    anchors.fill: parent
    Component.onCompleted: gift.prepare()

    BackHandler { onBack: view.gift.open() }
    InputBlocker {}
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Picture {
        anchors.fill: parent
        source: view.background
        fillMode: Picture.Crop
    }
    TapArea {
        objectName: "giftButton"
        anchors.fill: parent
        label: Tr.text("Treino/AbrirPresente")
        silent: true
        onClicked: view.gift.open()
    }

    // Everything is placed from the middle of the gift.
    Item {
        anchors.centerIn: parent

        Rectangle {
            anchors.centerIn: parent
            width: 760
            height: width
            radius: width / 2
            color: Theme.rewardSoft
            border.color: Theme.card
            border.width: 12
            opacity: box.opacity
        }
        Plate {
            id: balance
            objectName: "moedasTxt"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -750
            text: view.gift.moedasTxt
            picture: "ui/art/coin"
            pixelSize: Theme.displaySize
        }
        Plate {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -500
            visible: !view.gift.jaRecebeu
            phrase: "Treino/Presente"
            pixelSize: Theme.titleSize
        }
        Plate {
            objectName: "somaMoedasTxt"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: view.gift.textoSomar ? -540 : 0
            text: "+" + view.gift.somaMoedasTxt
            color: Theme.reward
            pixelSize: Theme.displaySize
            visible: view.gift.jaRecebeu

            Behavior on anchors.verticalCenterOffset {
                NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutQuad }
            }
        }
        Item {
            id: box

            // Runs from 0 to 1 while the gift shakes itself open.
            property real opened: view.gift.jaRecebeu ? 1 : 0

            x: view.shakeStrength * (1 - opened) * Math.sin(opened * 16 * Math.PI)
            opacity: 1 - opened * opened

            Behavior on opened {
                NumberAnimation { duration: view.shakeDuration }
            }
            SequentialAnimation on rotation {
                running: !view.gift.jaRecebeu
                loops: Animation.Infinite

                NumberAnimation { to: -4; duration: Theme.gentle; easing.type: Easing.InOutSine }
                NumberAnimation { to: 4; duration: Theme.gentle; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: Theme.gentle; easing.type: Easing.InOutSine }
                PauseAnimation { duration: 2 * Theme.slow }
            }
            Picture {
                x: -width / 2
                y: -90
                source: "daily/art/gift-box"
            }
            Picture {
                x: -width / 2
                y: -300 - 260 * Math.sqrt(box.opened)
                rotation: -24 * box.opened
                source: "daily/art/gift-lid"
            }
        }
        Plate {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 520
            visible: !view.gift.jaRecebeu
            phrase: "Treino/AbrirPresente"
            glyph: "touch_app"
            color: Theme.reward
        }
        Repeater {
            model: view.gift.coinCount

            Picture {
                x: coin.position.x - width / 2
                y: coin.position.y - height / 2
                width: 168
                scale: coin.size
                visible: !coin.arrived
                source: coin.flying ? "daily/art/coin-flying" : "daily/art/coin-falling"

                MoedasPrefabAnim { id: coin; target: Qt.point(balance.x + balance.height / 2, balance.y + balance.height / 2) }
            }
        }
    }
}
