pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Faces
import Solvira.Ui

// A person at a window, with the mask of tiles over the face. Lengths are in the units of the art.
Item {
    id: window

    required property PersonRandomizer person
    required property FaceMaskController mask
    property bool masked: false
    // The person has come up to the window.
    property bool present: false
    readonly property real unit: width / 1080

    component Layer: Picture {
        anchors.fill: parent
    }

    height: 900 * unit

    Item {
        x: 140 * window.unit
        y: 40 * window.unit
        width: 800 * window.unit
        height: width
        clip: true

        Layer { source: "faces/art/room" }
        Item {
            id: figure

            property real hidden: window.present ? 0 : 1

            y: hidden * height
            width: parent.width
            height: parent.height

            Behavior on hidden {
                NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutCubic }
            }

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: window.person.shoulderWidth * window.unit
                height: 140 * window.unit
                source: "faces/art/shirt"
                tint: window.person.shirtColor
                fillMode: Picture.Stretch
            }
            Layer { source: window.person.faceSprite }
            Layer { source: window.person.eyesSprite }
            Layer { source: window.person.mouthSprite }
            Layer { source: window.person.hairSprite }
            Grid {
                id: tiles

                readonly property var openCells: window.mask.deactivatedCellsList
                readonly property int side: Math.round(490 * window.unit / Math.max(1, window.mask.gridSize))

                x: (parent.width - width) / 2
                y: 190 * window.unit
                columns: Math.max(1, window.mask.gridSize)

                Repeater {
                    model: window.mask.gridSize * window.mask.gridSize

                    Picture {
                        required property int index

                        width: tiles.side
                        height: tiles.side
                        source: "faces/art/tile"
                        opacity: window.masked && !tiles.openCells.includes(index) ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation { duration: Theme.gentle }
                        }
                    }
                }
            }
        }
    }
    Layer { source: "faces/art/window" }
}
