import QtQuick
import Solvira.Platform
import Solvira.Ui

ConfirmPopup {
    required property PermissionSheet sheet

    objectName: "permission"
    shown: true
    picture: sheet.aboutCamera ? "platform/art/camera" : "platform/art/pictures"
    titlePhrase: sheet.aboutCamera ? "Dispositivo/Camera/Titulo" : "Dispositivo/Imagens/Titulo"
    phrase: sheet.aboutCamera ? "Dispositivo/Camera/Texto" : "Dispositivo/Imagens/Texto"
    acceptPhrase: "Dispositivo/Permitir"
    rejectPhrase: "Acoes/AgoraNao"
    onAccepted: sheet.allow()
    onDismissed: sheet.close()
}
