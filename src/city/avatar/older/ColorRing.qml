pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Avatar
import Solvira.Core
import Solvira.Engine

// The radial colour picker, over the whole scene.
Item {
    id: ring

    readonly property alias picker: picker

    anchors.fill: parent

    ColorPicker { id: picker }
    RadialUICreator { id: circle; minRadius: 200; perItemRadius: 6 }

    Repeater {
        model: picker.options.length

        ColorButtonSelector {
            required property int index
            readonly property var option: picker.options[index]
            readonly property point spot: circle.positionOf(index, picker.options.length)

            objectName: "color_" + index
            x: picker.position.x + spot.x - width / 2
            y: Math.max(picker.position.y, 400) - spot.y - height / 2
            visible: picker.shown[index] ?? false
            enabled: !picker.closing
            label: Tr.text(option?.phrase ?? "")
            normalColor: option?.normalColor ?? "white"
            highlightedColor: option?.highlightedColor ?? "white"
            onClicked: picker.onColorSelect(index)
        }
    }
}
