pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Onboarding
import Solvira.Ui

// Lies over every scene of the first run: its progress, its options and the way out.
Item {
    id: overlay

    required property OnBoarding flow
    readonly property int stepCount: 16
    readonly property real progress: Math.min(1, flow.barraProgresso / stepCount)

    anchors.fill: parent
    // Between the scenes and the device's sheets.
    z: 0.5

    // Over a game's end screens the bar shrinks to the top edge.
    Rectangle {
        width: overlay.width * overlay.progress
        height: 14
        visible: overlay.flow.barraVisivel && !bar.visible
        color: Theme.primary
    }
    RowLayout {
        id: bar
        x: Theme.margin
        y: 24
        width: overlay.width - 2 * Theme.margin
        visible: overlay.flow.botoesVisiveis
        spacing: 24

        IconButton {
            objectName: "voltarBtn"
            visible: overlay.flow.voltarBtn
            glyph: "close"
            phrase: "Acoes/Sair"
            onClicked: {
                overlay.flow.eventoOnboardSelect("sair");
                overlay.flow.SairPopUp();
            }
        }
        Card {
            padding: 20
            radius: height / 2

            ProgressBar { objectName: "barraProgresso"; value: overlay.progress }
        }
        IconButton {
            objectName: "opcoesOnboardingBtn"
            glyph: "settings"
            phrase: "Opcoes/Titulo"
            onClicked: {
                overlay.flow.eventoOnboardSelect("opcoes");
                overlay.flow.opcoesOnboarding = true;
            }
        }
    }
    Lazy {
        anchors.fill: parent
        active: overlay.flow.opcoesOnboarding
        sourceComponent: ModalPopup {
            shown: true
            titlePhrase: "Opcoes/Titulo"
            onDismissed: overlay.flow.ContinuarOpcoesOnboarding()
            buttons: [
                PrimaryButton { objectName: "continuarOnboardingBtn"; phrase: "Acoes/Continuar"; onClicked: overlay.flow.ContinuarOpcoesOnboarding() },
                SecondaryButton {
                    objectName: "sairopOnboardingBtn"
                    visible: overlay.flow.voltarBtn
                    phrase: "Onboarding/Sair/Botao"
                    compact: true
                    onClicked: overlay.flow.SairOpcoesOnboarding()
                }
            ]

            LanguageSection {}
            SoundSection {}
        }
    }
    Lazy {
        anchors.fill: parent
        active: overlay.flow.sairOnboarding
        sourceComponent: ConfirmPopup {
            objectName: "sairOnboarding"
            shown: true
            picture: "ui/art/guide"
            titlePhrase: "Onboarding/Sair/Titulo"
            phrase: "Onboarding/Sair/Texto"
            acceptPhrase: "Onboarding/Sair/Botao"
            rejectPhrase: "Onboarding/Sair/Ficar"
            onAccepted: overlay.flow.SairOnBoarding()
            onDismissed: overlay.flow.sairOnboarding = false
        }
    }
}
