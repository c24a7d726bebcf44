import QtQuick
import QtQuick.Controls.Basic
import Solvira.Engine

Scene {
    id: scene

    property string heard

    Rectangle { anchors.fill: parent; color: "white" }
    Picture { objectName: "swatch"; source: "../solvira-tests/engine/swatch"; width: 400; tint: "#00ff00"; recolor: ({ "#ff0000": "#0000ff" }) }
    Item {
        objectName: "drawer"
        x: 600
        visible: false
        Picture { source: "../solvira-tests/engine/swatch"; width: 400; tint: "#00ff00" }
    }

    BackHandler { onBack: scene.heard += "scene " }
    Button { objectName: "open"; y: 400; width: 400; height: 200; text: "Open"; onClicked: sheet.visible = true }
    Button { objectName: "off"; y: 600; width: 400; height: 200; text: "Off"; enabled: false }
    TextField { objectName: "field"; y: 800; width: 400; height: 200 }
    Text { objectName: "cut"; y: 1000; width: 50; elide: Text.ElideRight; font.pixelSize: 54; text: "Much too long" }
    Flickable {
        y: 1200; width: 1080; height: 600; contentHeight: 3000; clip: true
        Button { objectName: "far"; y: 2700; width: 400; height: 200; onClicked: scene.heard += "far " }
    }

    MouseArea {
        id: sheet
        anchors.fill: parent
        visible: false
        BackHandler { onBack: sheet.visible = false }
    }
}
