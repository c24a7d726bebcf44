import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// Announces a finished challenge and its reward, for scenes that have no end-of-training screen.
ModalPopup {
    id: popup

    property string nameMission
    property string reward

    function setProperties(newIcon: string, newName: string, newReward: string) {
        picture = newIcon;
        nameMission = newName;
        reward = newReward;
        shown = true;
    }

    function destroyAnimation() {
        shown = false;
    }

    title: Tr.text("Desafios/PopupConcluido") + Tr.text("Desafios/De") + nameMission
    onDismissed: destroyAnimation()
    buttons: [
        PrimaryButton {
            objectName: "challengePopupContinue"
            phrase: "Acoes/Continuar"
            onClicked: popup.destroyAnimation()
        },
        SecondaryButton {
            objectName: "backToHome"
            phrase: "Desafios/IrParaCasa"
            glyph: "home"
            compact: true
            onClicked: house.click()
        }
    ]

    SimpleLoadLevel { id: house; levelName: "Casa 3" }
    Plate {
        Layout.alignment: Qt.AlignHCenter
        text: popup.reward
        picture: "ui/art/coin"
        color: Theme.rewardSoft
    }
}
