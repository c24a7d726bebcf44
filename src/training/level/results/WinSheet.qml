import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// A won level. A new record first shows its medal alone.
ResultSheet {
    id: sheet

    required property ManagerBase manager
    required property GameOverGeneral results
    property string note

    objectName: "winScreen"
    crown: Surface {
        width: stars.width + 2 * Theme.margin
        height: stars.height + Theme.gap
        radius: height / 2
        color: Theme.paper
        elevation: 0

        Stars {
            id: stars
            anchors.centerIn: parent
            count: sheet.results.estrelas
            size: 160
            animated: true
        }
    }

    ColumnLayout {
        visible: sheet.results.novoRecordObj
        spacing: Theme.gap

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapLarge
            Layout.preferredWidth: 520
            Layout.preferredHeight: 520
            source: "training/art/medal"

            NumberAnimation on scale { from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
        TitleText {
            objectName: "newRecordBadge"
            Layout.bottomMargin: 2 * Theme.gapLarge
            phrase: "Jogos/GameOver/NovoRecorde"
            font.pixelSize: Theme.displaySize
        }
    }
    ColumnLayout {
        visible: sheet.results.pontuacaoObj
        spacing: 20

        TitleText { text: sheet.results.tituloFrase }
        BodyText {
            text: sheet.results.frase
            centered: true
        }
        BodyText {
            visible: text !== ""
            text: sheet.note
            centered: true
            font.bold: true
        }
        RowLayout {
            spacing: 24

            FigureWell {
                phrase: "Jogos/GameOver/Pontos"
                figure: sheet.results.pontos
            }
            FigureWell {
                phrase: sheet.results.recordBeaten ? "Jogos/GameOver/NovoRecorde" : "Jogos/GameOver/Recorde"
                figure: sheet.results.record
                color: sheet.results.recordBeaten ? Theme.rewardSoft : Theme.card
            }
        }
        PrimaryButton {
            objectName: "nextLevelButton"
            visible: !share.capturing
            text: sheet.manager.refazendoTutorial ? Tr.text("Acoes/Continuar") : sheet.results.proximaFase
            glyph: "play_arrow"
            onClicked: sheet.manager.TaskOnClick()
        }
        RowLayout {
            opacity: share.capturing ? 0 : 1
            spacing: Theme.gapSmall

            IconButton {
                objectName: "restartButton"
                Layout.fillWidth: true
                glyph: "replay"
                phrase: "Jogos/GameOver/Repetir"
                onClicked: sheet.manager.Reiniciar()
            }
            IconButton {
                objectName: "levelsButton"
                Layout.fillWidth: true
                glyph: "apps"
                phrase: "Jogos/Fases"
                onClicked: sheet.manager.SelecionarFase()
            }
            ShareIcon { id: share }
            Loader {
                visible: status === Loader.Ready
                source: sheet.results.photoButton
            }
        }
    }
}
