import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// Signs in with one social network, or out of it.
TapArea {
    id: button

    property alias network: handler.network

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: 168
    visible: handler.present
    label: Tr.text(handler.label)
    onClicked: handler.toggleStatus()

    SocialButtonHandler { id: handler }
    Picture {
        anchors.fill: parent
        source: handler.socialBackground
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
            source: handler.socialLogo
        }
        CaptionText {
            text: button.label
            color: handler.network === SocialNetwork.GOOGLE ? "black" : Theme.card
            font.bold: true
        }
    }
}
