import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Garden
import Solvira.Ui

// Stands in for the controls while the solution plays, and names each step.
Card {
    id: card

    required property DicaSoko hint

    color: Theme.paper

    BackHandler { onBack: card.hint.restartScene() }
    RowLayout {
        spacing: Theme.gap

        Item {
            implicitWidth: 144
            implicitHeight: 144

            DirectionArrow {
                width: parent.width
                visible: card.hint.indicadorUI !== WalkAxes.None
                direction: card.hint.indicadorUI
                tint: Theme.primary
            }
            Icon {
                anchors.centerIn: parent
                visible: card.hint.indicadorUI === WalkAxes.None
                glyph: "lightbulb_outline"
                size: 120
                color: Theme.primary
            }
        }
        HeadingText {
            text: card.hint.stepsShown === 0 ? Tr.text("Jogos/Jardim/Observe")
                                             : Tr.text("Jogos/Jardim/PassoDe").arg(card.hint.stepsShown).arg(card.hint.stepsInAll)
        }
    }
    RowLayout {
        spacing: 24

        SecondaryButton {
            objectName: "replayAgainButton"
            phrase: "Jogos/Jardim/VerDeNovo"
            onClicked: card.hint.TaskOnClick()
        }
        PrimaryButton {
            objectName: "replayCloseButton"
            phrase: "Jogos/Jardim/VoltarAoJogo"
            onClicked: card.hint.restartScene()
        }
    }
}
