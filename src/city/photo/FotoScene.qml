import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Photo
import Solvira.Platform
import Solvira.Ui

AppScene {
    id: root

    readonly property bool blocked: !photo.gameOver && (feed.status === CameraFeed.NoCamera || feed.status === CameraFeed.NotAllowed)
    readonly property bool leaving: photo.gameOver || blocked
    readonly property bool exercise: photo.gameIDFoto === "Exercicios"

    FotoRAManager { id: photo; cameraLive: feed.status === CameraFeed.Live }
    ShareButton { id: share }

    Page {
        titlePhrase: photo.capturing ? "Foto/Conquista" : "Foto/Titulo"
        canGoBack: !photo.capturing
        onBack: photo.SelecionarFase()
        actions: [
            RewardButton {
                objectName: "shareButton"
                visible: taken.ready
                phrase: "Acoes/Compartilhar"
                glyph: "share"
                compact: true
                onClicked: share.ClickShare()
            },
            PrimaryButton {
                objectName: "continueButton"
                visible: root.leaving && photo.frame !== ""
                phrase: root.exercise ? "Foto/IrParaCasa" : "Foto/Continuar"
                onClicked: photo.ContinuarJogando()
            },
            SecondaryButton {
                objectName: "levelsButton"
                visible: root.leaving
                phrase: root.exercise ? "Exercicios/Resultado/Outros" : "Foto/Fases"
                compact: true
                onClicked: photo.SelecionarFase()
            }
        ]

        Item {
            id: framed
            anchors.centerIn: parent
            anchors.verticalCenterOffset: photo.capturing ? 0 : -110
            width: parent.width
            height: width * 4 / 3
            visible: !photo.gameOver
            opacity: root.blocked ? 0 : 1

            CameraFeed { id: feed; anchors.fill: parent; anchors.margins: 40 }
            Picture { anchors.fill: parent; source: photo.frame }
            Surface {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 40
                width: 190
                height: 190
                visible: photo.logo

                Picture { anchors.centerIn: parent; width: 160; source: "ui/art/logo" }
            }
        }
        RowLayout {
            anchors.bottom: parent.bottom
            width: parent.width
            visible: photo.contagem > 0
            spacing: Theme.gap

            Emblem { picture: "photo/art/brain"; size: 200 }
            HeadingText { phrase: "Foto/Instrucao" }
            Plate { objectName: "countdown"; text: photo.contagem; pixelSize: 140; color: Theme.reward }
        }
        Photo {
            id: taken
            objectName: "photo"
            anchors.centerIn: parent
            width: height * root.width / root.height
            height: parent.height
            source: photo.fotoPlane
            radius: Theme.radius

            Rectangle { anchors.fill: parent; visible: taken.ready; radius: taken.radius; color: "transparent"; border.color: Theme.line; border.width: 6 }
        }
        EmptyState {
            objectName: "photoProblem"
            anchors.centerIn: parent
            width: parent.width
            visible: root.leaving && !taken.ready
            picture: "photo/art/brain"
            titlePhrase: "Foto/SemFoto"
            phrase: photo.gameOver ? "Foto/Falhou" : feed.status === CameraFeed.NoCamera ? "Foto/SemCamera" : "Foto/SemPermissao"

            SecondaryButton {
                objectName: "allowCameraButton"
                visible: feed.status === CameraFeed.NotAllowed
                phrase: "Foto/Permitir"
                glyph: "photo_camera"
                compact: true
                onClicked: permission.LiberaCamera()
            }
        }
    }
    CamPermission { id: permission }
}
