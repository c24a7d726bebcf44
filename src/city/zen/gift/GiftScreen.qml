pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// A gift box and what comes out of it.
Lazy {
    id: screen

    property bool shown
    property string titlePhrase
    property bool opened
    property bool canClose: true
    property var drops: []

    signal pressed

    anchors.fill: parent
    z: Theme.popupZ
    active: shown
    sourceComponent: ModalPopup {
        shown: true
        titlePhrase: screen.titlePhrase
        onDismissed: screen.pressed()
        buttons: RewardButton {
            objectName: "giftButton"
            phrase: screen.opened ? "AreaZen/Presente/Guardar" : "AreaZen/Presente/Abrir"
            enabled: !screen.opened || screen.canClose
            onClicked: screen.pressed()
        }

        TapArea {
            objectName: "giftBox"
            label: Tr.text(screen.titlePhrase)
            Layout.fillWidth: true
            implicitHeight: 560
            onClicked: screen.pressed()

            Picture {
                anchors.centerIn: parent
                height: parent.height
                source: screen.opened ? "zen/art/gift-open" : "zen/art/gift-closed"

                NumberAnimation on scale { running: screen.opened; from: 0.75; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            }
            Burst {
                id: sparkles

                readonly property bool due: screen.opened

                anchors.fill: parent
                count: 30
                onDueChanged: sparkles.play()
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(340, icons.height)

            BodyText {
                anchors.centerIn: parent
                width: parent.width
                visible: !screen.opened
                phrase: "AreaZen/Presente/Toque"
                centered: true
            }
            Grid {
                id: icons
                anchors.centerIn: parent
                columns: 4
                spacing: 12

                // A place for every kind, so that the icons already shown stay as the next one appears.
                Repeater {
                    model: 7

                    Lazy {
                        id: place

                        required property int index

                        active: index < screen.drops.length
                        visible: active
                        sourceComponent: ResourceIcon { drop: screen.drops[place.index] }
                    }
                }
            }
        }
    }
}
