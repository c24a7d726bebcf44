import QtQuick
import Solvira.Strip
import Solvira.Ui

// The box of an UpdateNotice, made only while it shows.
ConfirmPopup {
    required property PopupCovidHandler script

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
