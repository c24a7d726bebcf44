pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvira.Ui

// A scrolling column. The bar stands in the margin at its right, so the content stays centred.
Item {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 0
    readonly property alias flickable: flick
    readonly property real range: Math.max(0, flick.contentHeight - flick.height)
    // Room for the shadows and badges that reach beyond the children.
    readonly property int bleed: Theme.gapSmall
    // The "more below" cue has a strip of its own, so it covers no text.
    readonly property int cueHeight: 88
    readonly property real cueRoom: height > 3 * cueHeight && range - flick.contentY > Theme.gap ? cueHeight : 0

    function scrollToTop() {
        glide.stop();
        flick.contentY = 0;
    }

    function reveal(item: Item) {
        const top = item.mapToItem(flick.contentItem, 0, 0).y - bleed;
        const bottom = top + item.height + 2 * bleed;
        let position = Math.max(flick.contentY, bottom - flick.height);
        // Where more follows, the cue keeps its strip at the bottom.
        if (range - position > Theme.gap) position = Math.max(flick.contentY, bottom - flick.height + cueHeight);
        glideTo(Math.min(top, position));
    }

    function glideTo(position: real) {
        glide.to = Math.max(0, Math.min(position, range));
        glide.restart();
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: flick.contentHeight

    Item {
        x: -view.bleed
        width: view.width + 2 * view.bleed
        height: view.height - view.cueRoom
        clip: true

        Flickable {
            id: flick
            width: parent.width
            height: view.height
            contentHeight: column.implicitHeight + 2 * column.y
            interactive: view.range > 1
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            onDragStarted: glide.stop()

            T.ScrollBar.vertical: T.ScrollBar {
                parent: view
                x: view.width - view.padding + 4
                width: 40
                height: view.height
                horizontalPadding: 12
                verticalPadding: view.bleed
                visible: flick.interactive
                minimumSize: 0.1
                background: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: 16
                        height: parent.height - 2 * view.bleed
                        radius: 8
                        color: Theme.line
                    }
                }
                contentItem: Rectangle {
                    radius: 8
                    color: Theme.primary
                }
            }

            ColumnLayout {
                id: column
                x: view.bleed + view.padding
                y: Math.max(view.bleed, view.padding)
                width: view.width - 2 * view.padding
                spacing: Theme.gap
            }
        }
    }
    NumberAnimation {
        id: glide
        target: flick
        property: "contentY"
        duration: Theme.slow
        easing.type: Easing.InOutQuad
    }
    Lazy {
        y: view.height - view.cueRoom
        width: view.width
        height: view.cueRoom
        active: view.cueRoom > 0
        sourceComponent: MouseArea {
            objectName: "moreBelow"
            onClicked: view.glideTo(flick.contentY + flick.height * 0.7)

            Rectangle {
                width: parent.width
                height: Theme.stroke
                color: Theme.line
            }
            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                height: view.cueHeight - y - 4
                phrase: "Ui/MaisAbaixo"
                glyph: "arrow_downward"
                pixelSize: Theme.captionSize
                color: Theme.rewardSoft
                border.color: Theme.reward
                border.width: 3
                elevation: 0
            }
        }
    }
}
