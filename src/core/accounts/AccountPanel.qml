import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The frame of every account screen: its messages, the waiting line and the e-mail form, which take the place of the
// buttons that are declared inside it.
ColumnLayout {
    id: panel

    default property alias buttons: buttonColumn.data
    // While this is false, only messages show.
    property bool offered: true
    property alias reloadsScene: account.reloadsScene
    readonly property alias account: account
    readonly property alias flowchart: messages
    readonly property alias noticeShown: notice.visible

    Layout.fillWidth: true
    spacing: 24

    Flowchart { id: messages }
    TratativasOffline { flowchart: messages }
    SocialLoginToggle {
        id: toggle
        flowchart: messages
        onAuthMessageBlockChanged: notice.clear()
    }
    AccountHandler {
        id: account
        flowchart: messages
        onEmailLoginChanged: notice.clear()
        onCreateEmailChanged: notice.clear()
        onBusyChanged: notice.clear()
    }

    AccountNotice { id: notice; flowchart: messages }
    RowLayout {
        visible: toggle.authMessageBlock
        spacing: Theme.gap

        Spinner {}
        BodyText { objectName: "authMessage"; phrase: "Conta/Aguarde" }
    }
    ColumnLayout {
        id: buttonColumn
        visible: panel.offered && toggle.socialButtonsBlock && account.menuButtons
        spacing: 24
    }
    EmailForm { account: account; visible: panel.offered && !account.menuButtons }
}
