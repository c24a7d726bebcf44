pragma ComponentBehavior: Bound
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
    // Made when first asked for, and then kept, so that a hidden form keeps what was typed in it as before. Made at
    // once, its fields loaded their fonts and glyphs on every screen with the panel, though it is seldom asked for.
    Lazy {
        readonly property bool asked: panel.offered && !panel.account.menuButtons
        property bool made: false

        Layout.fillWidth: true
        active: made
        visible: asked
        onAskedChanged: made = made || asked
        Component.onCompleted: made = asked
        sourceComponent: EmailForm { account: panel.account }
    }
}
