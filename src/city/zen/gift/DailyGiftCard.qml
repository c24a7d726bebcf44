import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// Counts down to the daily gift, then offers it.
Card {
    id: card

    required property DailyGift gift

    visible: gift.replacesChallenges

    Emblem { Layout.alignment: Qt.AlignHCenter; picture: "zen/art/gift-closed"; size: 360 }
    BodyText {
        objectName: "giftText"
        rich: true
        centered: true
        text: card.gift.ready ? Tr.text("AreaZen/Presente/Pronto") : Tr.text("AreaZen/Presente/Espera").arg(card.gift.timer.hoursLeft).arg(card.gift.timer.minutesLeft)
    }
    RowLayout {
        visible: !card.gift.ready
        spacing: 24

        ProgressBar { value: card.gift.timer.percent / 100 }
        BodyText { Layout.fillWidth: false; text: card.gift.timer.percent + " %"; font.bold: true }
    }
    RewardButton {
        objectName: "openGift"
        visible: card.gift.ready
        phrase: "AreaZen/Presente/Receber"
        onClicked: card.gift.open()
    }
}
