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

    SkillLook { id: skill; habilidade: view.screen.habilidade }
    BackHandler { onBack: view.screen.abrirPresentes() }

    CelebrationPage {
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

        TitleText { objectName: "challengeEndTitle"; phrase: view.screen.venceu ? "Treino/DesafioConcluido" : "Treino/DesafioTerminado" }
        BodyText {
            objectName: "lastRoundLost"
            visible: !view.screen.venceu
            rich: true
            centered: true
            text: "<b>" + Tr.text("Treino/UltimaPerdida") + "</b><br>" + Tr.text("Treino/PontosUltima").arg(view.screen.pontosRodada)
        }
        Emblem {
            Layout.alignment: Qt.AlignHCenter
            picture: skill.picture
            size: 300
        }
        ColumnLayout {
            spacing: 0

            BodyText { phrase: "Treino/VoceTreinou"; centered: true }
            TitleText { phrase: skill.skillPhrase; color: skill.accent }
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
            visible: view.screen.infosNovoRecorde || view.screen.infosRecordeAntigo
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gapSmall
            text: view.screen.infosNovoRecorde ? Tr.text("Treino/NovoRecorde") : Tr.text("Treino/SeuRecorde").arg(view.screen.textoRecordeAntigo)
            picture: "ui/art/star-full"
            color: view.screen.infosNovoRecorde ? Theme.rewardSoft : Theme.card
        }
    }
}
