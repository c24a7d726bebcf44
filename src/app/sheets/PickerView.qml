import QtQuick
import QtQuick.Dialogs
import Solvira.Engine
import Solvira.Platform
import Solvira.Ui

Item {
    id: view

    required property PickerSheet sheet

    anchors.fill: parent
    // The dialog needs a window, which the view gets only after it is made.
    Window.onWindowChanged: if (Window.window) Qt.callLater(dialog.open)

    BackHandler { onBack: dialog.reject() }
    InputBlocker {}
    FileDialog {
        id: dialog

        title: view.sheet.title
        currentFolder: view.sheet.folder
        nameFilters: [Tr.text("Dispositivo/Imagens/Filtro") + " (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"]
        acceptLabel: Tr.text("Acoes/Confirmar")
        rejectLabel: Tr.text("Acoes/Cancelar")
        onAccepted: view.sheet.choose(selectedFile)
        onRejected: view.sheet.close()
    }
}
