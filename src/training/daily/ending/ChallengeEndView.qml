import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// A finished challenge: the skill that was trained, the points and the record.
Item {
    id: view

    required property TelaFimTreino screen

    signal closed

    // The game's last move stays in sight for a moment, and a tap meant for it does not land on a button.
    SequentialAnimation {
        id: entrance
        running: true

        PauseAnimation { duration: Theme.slow }
        NumberAnimation { target: page; property: "opacity"; to: 1; duration: Theme.gentle }
    }
    SkillLook { id: skill; habilidade: view.screen.habilidade }
    InputBlocker {}
    BackHandler { onBack: view.screen.abrirPresentes() }

    CelebrationPage {
        id: page
        opacity: 0
        enabled: !entrance.running
        trailing: IconButton {
            objectName: "closeTrainingButton"
            visible: !view.screen.desativarNoOnboarding
            glyph: "close"
            phrase: "Acoes/Fechar"
            onClicked: { view.screen.ClicouFechar(); view.closed(); }
        }
        actions: [
            PrimaryButton {
                objectName: "continuarButton"
                phrase: "Acoes/Continuar"
                onClicked: view.screen.abrirPresentes()
            },
            SecondaryButton {
                objectName: "replayChallengeButton"
                visible: !view.screen.desativarNoOnboarding && !view.screen.collected
                phrase: "Treino/Refazer"
                glyph: "replay"
                compact: true
                onClicked: view.screen.RefazerDesafio()
            }
        ]

        TitleText { phrase: "Treino/DesafioConcluido" }
        Emblem {
            Layout.alignment: Qt.AlignHCenter
            picture: skill.picture
            size: 300
        }
        ColumnLayout {
            spacing: 0

            BodyText { phrase: "Treino/VoceTreinou"; centered: true }
            TitleText { phrase: skill.phrase; color: skill.accent }
        }
        ColumnLayout {
            spacing: -24

            TitleText {
                objectName: "textoPontos"
                text: view.screen.textoPontos
                font.pixelSize: 168
            }
            BodyText { phrase: "Treino/Pontos"; centered: true }
        }
        Plate {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gapSmall
            text: view.screen.infosNovoRecorde ? Tr.text("Treino/NovoRecorde") : Tr.text("Treino/SeuRecorde").arg(view.screen.textoRecordeAntigo)
            picture: "ui/art/star-full"
            color: view.screen.infosNovoRecorde ? Theme.rewardSoft : Theme.card
        }
    }
}
