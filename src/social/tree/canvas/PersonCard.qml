import QtQuick
import Solvira.Tree
import Solvira.Ui

// One person on the canvas: an apple with a name tag.
ButtonBase {
    id: card

    required property var person
    readonly property int personId: person.personId
    property alias tutorial: control.tutorial
    property alias resolution: portrait.resolution
    property bool selected

    objectName: "person_" + personId
    x: person.position.x - width / 2
    y: person.position.y - height / 2
    text: person.name
    onClicked: control.press()

    ArvorePersonControl { id: control; personId: card.personId }
    ApplePortrait {
        id: portrait
        anchors.centerIn: parent
        width: card.width
        isPlayer: card.personId === 0
        hasPhoto: card.person.hasPhoto
        photo: card.person.photo
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        // Over the foot of the apple.
        y: card.height / 2 + 94
        width: Math.max(180, name.contentWidth + 28)
        height: name.implicitHeight + 16
        radius: Theme.radiusSmall
        color: card.selected || card.down ? Theme.reward : Theme.paper
        border.color: "#A6733F"
        border.width: Theme.stroke

        CaptionText {
            id: name
            anchors.centerIn: parent
            width: card.width + 16
            text: card.text
            color: Theme.ink
            font.bold: true
            centered: true
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
