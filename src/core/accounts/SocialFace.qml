import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// What a social network's button looks like: the network's own plate and logo, and the words.
Item {
    id: face

    required property string background
    required property string logo
    required property string label
    property bool darkText: false

    anchors.fill: parent

    Picture {
        anchors.fill: parent
        source: face.background
        fillMode: Picture.Stretch
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: Theme.gapSmall
        anchors.bottomMargin: 8
        spacing: 20

        Picture {
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            source: face.logo
        }
        CaptionText {
            text: face.label
            color: face.darkText ? "black" : Theme.card
            font.bold: true
        }
    }
}
