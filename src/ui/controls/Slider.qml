import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvira.Engine
import Solvira.Ui

// A slider with its label and value above the track.
T.Slider {
    id: slider

    property string phrase
    property string text: phrase ? Tr.text(phrase) : ""
    property string glyph
    property string valueText

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: topPadding + Theme.touchSize
    topPadding: header.visible ? header.implicitHeight : 0
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Slider
    Accessible.name: text

    background: Rectangle {
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.width
        height: 36
        radius: height / 2
        color: Theme.sand
        border.color: Theme.line
        border.width: 3

        Rectangle {
            width: knob.x + knob.width / 2
            height: parent.height
            radius: parent.radius
            color: slider.enabled ? Theme.primary : Theme.line
        }
    }
    handle: knob

    RowLayout {
        id: header
        width: slider.width
        visible: slider.text !== ""
        spacing: 24

        Emblem {
            glyph: slider.glyph
            color: Theme.primary
        }
        BodyText {
            text: slider.text
            font.bold: true
        }
        BodyText {
            Layout.fillWidth: false
            text: slider.valueText
        }
    }

    Surface {
        id: knob
        x: slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 108
        height: 108
        radius: 54
        elevation: 8
        color: slider.pressed ? Theme.primarySoft : Theme.card
        border.color: slider.enabled ? Theme.primary : Theme.line
        border.width: 8

        Icon {
            anchors.centerIn: parent
            glyph: "code"
            size: 56
            color: knob.border.color
        }
    }
}
