import QtQuick
import Solvira.Engine
import Solvira.Platform
import Solvira.Ui

ConfirmPopup {
    required property ReviewSheet sheet

    objectName: "review"
    shown: true
    picture: "ui/art/star-full"
    titlePhrase: "Dispositivo/Avaliar/Titulo"
    text: sheet.failed ? Tr.text("Dispositivo/Avaliar/SemNavegador") + "\n" + sheet.address
                       : Tr.text("Dispositivo/Avaliar/Texto")
    acceptPhrase: sheet.failed ? "Acoes/TentarNovamente" : "Dispositivo/Avaliar/Abrir"
    rejectPhrase: "Acoes/Fechar"
    onAccepted: sheet.openPage()
    onDismissed: sheet.close()
}
