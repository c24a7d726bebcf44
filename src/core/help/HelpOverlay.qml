pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// How to play. A tap anywhere closes it; children go below the text.
Item {
    id: overlay

    default property alias content: extras.data
    required property HelpScript script
    property string titlePhrase: "ComoJogar/Titulo"
    property string phrase
    // Numbered steps, as phrase keys.
    property list<string> phrases
    property string picture

    objectName: "helpOverlay"
    anchors.fill: parent
    z: Theme.popupZ + 1
    visible: script._helpon

    InputBlocker {}
    // Shown after the pause button, so the back key closes this first.
    BackHandler { onBack: overlay.script.tapScreen() }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onClicked: overlay.script.tapScreen()
    }
    Card {
        anchors.centerIn: parent
        width: overlay.width - 2 * Theme.margin
        height: Math.min(implicitHeight, overlay.height - 2 * Theme.margin)
        padding: Theme.margin
        radius: Theme.radiusLarge
        color: Theme.paper

        TitleText { phrase: overlay.titlePhrase }
        ScrollView {
            Picture {
                id: illustration
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                visible: overlay.picture !== ""
                source: visible ? overlay.picture : ""
            }
            BodyText {
                objectName: "helpText"
                visible: text !== ""
                phrase: overlay.phrase
                centered: true
            }
            Repeater {
                model: overlay.visible ? overlay.phrases.length : 0

                RowLayout {
                    id: step

                    required property int index

                    spacing: Theme.gap

                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 88
                        implicitHeight: 88
                        radius: 44
                        color: Theme.primary

                        BodyText { anchors.centerIn: parent; text: step.index + 1; color: Theme.card; font.bold: true }
                    }
                    BodyText { phrase: overlay.phrases[step.index] ?? "" }
                }
            }
            ColumnLayout {
                id: extras
                visible: children.length > 0
                spacing: Theme.gap
            }
        }
        PrimaryButton {
            objectName: "closeHelpButton"
            phrase: "ComoJogar/Entendi"
            silent: true
            onClicked: overlay.script.tapScreen()
        }
    }
    SequentialAnimation {
        id: nudge

        NumberAnimation { target: illustration; property: "rotation"; to: -3; duration: Theme.gentle; easing.type: Easing.OutQuad }
        NumberAnimation { target: illustration; property: "rotation"; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
    }
    Connections {
        function onReplayAnimation() {
            nudge.restart();
        }

        target: overlay.script
    }
}
