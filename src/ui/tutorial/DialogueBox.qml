pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// The guide, saying what a flowchart speaks. The scene stays playable unless the flowchart waits for a tap.
Item {
    id: box

    property Flowchart flowchart
    property bool atTop: false
    property real edgeMargin: Theme.margin
    property bool skippable: false
    // A control that stays in reach while the box waits for a tap, such as the top bar's way back.
    property Item passage
    readonly property bool waiting: flowchart !== null && flowchart.waitsForTap
    readonly property string text: !flowchart ? "" : flowchart.phrase ? Tr.text(flowchart.phrase) : flowchart.text

    signal skipped

    anchors.fill: parent
    z: Theme.dialogueZ
    visible: flowchart !== null && flowchart.speaking

    ItemTracker { id: passageArea; target: box.passage; space: box }
    HoleMask {
        id: blockedArea
        area: Qt.rect(0, 0, box.width, box.height)
        hole: passageArea.showing && box.passage.enabled ? passageArea.area : Qt.rect(0, 0, 0, 0)
    }
    InputBlocker {
        visible: box.waiting
        containmentMask: blockedArea
    }
    // A tap on the guide's words or beside its button reaches nothing beneath them.
    InputBlocker { anchors.fill: bubble }
    Lazy {
        id: bubble
        x: Theme.gap
        y: box.atTop ? box.edgeMargin : box.height - height - box.edgeMargin
        width: box.width - 2 * Theme.gap
        active: box.visible
        sourceComponent: Card {
            padding: Theme.gap
            radius: Theme.radiusLarge
            color: Theme.paper
            border.color: Theme.primary
            border.width: 6
            elevation: 20

            NumberAnimation on scale { from: 0.95; to: 1; duration: Theme.gentle; easing.type: Easing.OutCubic }

            RowLayout {
                spacing: 28

                Emblem {
                    Layout.alignment: Qt.AlignTop
                    picture: "ui/art/guide"
                    size: 216
                }
                BodyText {
                    objectName: "SayDialogText"
                    text: box.text
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                visible: box.waiting || box.skippable
                spacing: 24

                SecondaryButton {
                    objectName: "SkipDialogButton"
                    Layout.fillWidth: false
                    Layout.minimumWidth: 216
                    visible: box.skippable
                    phrase: "Acoes/Pular"
                    compact: true
                    onClicked: box.skipped()
                }
                PrimaryButton {
                    objectName: "SayDialogButton"
                    visible: box.waiting
                    phrase: "Acoes/Continuar"
                    compact: true
                    onClicked: box.flowchart.advance()
                }
            }
        }
    }
}
