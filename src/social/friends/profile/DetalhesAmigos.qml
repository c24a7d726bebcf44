import QtQuick
import Solvira.Engine
import Solvira.Friends
import Solvira.Ui

// A friend's name and code, and the way to remove them after a question.
Item {
    id: details

    required property ListaAmigo list
    property string name
    property string code
    property bool shown: false
    property bool asking: false

    function show(friend: var) {
        name = friend.name;
        code = friend.code;
        shown = true;
    }
    function close() {
        shown = asking = false;
    }

    anchors.fill: parent
    z: Theme.popupZ

    MessagePopup {
        objectName: "friendDetails"
        shown: details.shown && !details.asking
        picture: "friends/art/cup"
        title: details.name
        text: Tr.text("Cafeteria/Codigo").arg(details.code)
        buttonPhrase: "Acoes/Fechar"
        onDismissed: details.close()

        DangerButton { objectName: "removeFriendButton"; phrase: "Cafeteria/Remover"; compact: true; onClicked: details.asking = true }
    }
    ConfirmPopup {
        objectName: "removeFriend"
        shown: details.asking
        titlePhrase: "Cafeteria/Remover"
        text: Tr.text("Cafeteria/RemoverTexto").arg(details.name)
        dangerous: true
        onAccepted: {
            details.list.RemoverAmigo(details.code);
            details.close();
        }
        onDismissed: details.close()
    }
}
