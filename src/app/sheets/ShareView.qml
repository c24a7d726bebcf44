import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Platform
import Solvira.Ui

ModalPopup {
    id: view

    required property ShareSheet sheet
    readonly property var outcomePhrases: ({
        [ShareSheet.Nothing]: "Dispositivo/Compartilhar/Dica",
        [ShareSheet.TextCopied]: "Dispositivo/Compartilhar/TextoCopiado",
        [ShareSheet.PictureCopied]: "Dispositivo/Compartilhar/ImagemCopiada",
        [ShareSheet.Saved]: "Dispositivo/Compartilhar/Salva",
        [ShareSheet.SaveFailed]: "Dispositivo/Compartilhar/NaoSalva"
    })

    objectName: "shareSheet"
    shown: true
    titlePhrase: "Acoes/Compartilhar"
    onDismissed: sheet.close()

    buttons: [
        BodyText {
            objectName: "shareOutcome"
            Layout.minimumHeight: 2 * Theme.bodySize * 1.4
            verticalAlignment: Text.AlignVCenter
            centered: true
            color: view.sheet.outcome === ShareSheet.SaveFailed ? Theme.danger : Theme.primary
            font.bold: view.sheet.outcome !== ShareSheet.Nothing
            text: Tr.text(view.outcomePhrases[view.sheet.outcome]).replace("{0}", view.sheet.folderName)
        },
        PrimaryButton {
            objectName: "shareCopyText"
            glyph: "content_copy"
            phrase: "Dispositivo/Compartilhar/CopiarTexto"
            onClicked: view.sheet.copyText()
        },
        SecondaryButton {
            objectName: "shareCopyPicture"
            visible: view.sheet.hasPicture
            compact: true
            glyph: "photo_library"
            phrase: "Dispositivo/Compartilhar/CopiarImagem"
            onClicked: view.sheet.copyPicture()
        },
        SecondaryButton {
            objectName: "shareSave"
            visible: view.sheet.hasPicture
            compact: true
            glyph: "file_download"
            phrase: "Dispositivo/Compartilhar/SalvarImagem"
            onClicked: view.sheet.save()
        },
        SecondaryButton {
            objectName: "shareClose"
            compact: true
            phrase: "Acoes/Fechar"
            onClicked: view.sheet.close()
        }
    ]

    Card {
        padding: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Photo {
                Layout.preferredWidth: 300
                Layout.preferredHeight: 300 / view.sheet.pictureAspect
                visible: view.sheet.hasPicture
                source: view.sheet.picturePath
                radius: Theme.radiusSmall
            }
            ColumnLayout {
                spacing: Theme.gapSmall

                CaptionText { text: view.sheet.subject; font.bold: true; color: Theme.ink }
                CaptionText { text: view.sheet.text; color: Theme.ink }
            }
        }
    }
}
