pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Strip
import Solvira.Ui

// Offers the app's newer version. It waits while `held`, so that it never lands on another popup.
Item {
    id: notice

    property alias tutorial: script.tutorial
    property bool held: false
    readonly property bool shown: script.componentesObj && !held

    anchors.fill: parent
    z: Theme.popupZ

    PopupCovidHandler { id: script }
    Lazy {
        anchors.fill: parent
        active: notice.shown
        sourceComponent: ConfirmPopup {
            objectName: "updateNotice"
            shown: true
            picture: "menu/art/update"
            titlePhrase: "Menu/Atualizar/Titulo"
            phrase: "Menu/Atualizar/Texto"
            acceptPhrase: "Menu/Atualizar/Botao"
            rejectPhrase: "Acoes/AgoraNao"
            onAccepted: script.atualizar()
            onDismissed: script.continuar()
        }
    }
}
