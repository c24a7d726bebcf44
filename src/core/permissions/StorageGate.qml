import QtQuick
import Solvira.Core
import Solvira.Ui

// Asks for the player's pictures in a scene that uses them. Declare it in the scene's root.
Item {
    anchors.fill: parent
    z: Theme.popupZ

    VerificaPermissao { id: script }
    ConfirmPopup {
        objectName: "storagePopup"
        shown: script.popupAvisoPermissao
        phrase: "Permissoes/Fotos/Aviso"
        acceptPhrase: "Acoes/Continuar"
        rejectPhrase: "Acoes/AgoraNao"
        onAccepted: script.AbrirPermissoes()
        onDismissed: script.dismiss()
    }
}
