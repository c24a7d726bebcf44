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
    SocialFace {
        background: handler.socialBackground
        logo: handler.socialLogo
        label: button.label
        darkText: handler.network === SocialNetwork.GOOGLE
    }
}
