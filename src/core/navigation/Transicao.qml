import QtQuick
import Solvira.Core
import Solvira.Ui

// The curtain between scenes. It runs on real time, so a paused game can be left too.
Item {
    id: root

    readonly property alias script: script
    readonly property bool closing: script.fadeIn || script.fadeInSemEvento
    property bool shut: false
    readonly property bool fadeEnded: shut && script.fadeIn
    // The curtain hides the scene, wholly or in part.
    readonly property bool covering: curtain.visible

    objectName: "Transicao"
    anchors.fill: parent
    z: Theme.toastZ + 1
    onClosingChanged: shut = false
    onFadeEndedChanged: if (fadeEnded) script.mudaDeFase()

    TransicaoFases { id: script }
    InputBlocker { visible: root.closing }
    Rectangle {
        id: curtain
        anchors.fill: parent
        color: Theme.paper
        visible: opacity > 0 && !script.hidden
    }
    NumberAnimation {
        target: curtain
        property: "opacity"
        running: root.visible && !root.closing
        to: 0
        duration: Theme.gentle
    }
    NumberAnimation {
        target: curtain
        property: "opacity"
        running: root.closing
        from: 0
        to: 1
        duration: 400
        easing.type: Easing.InOutQuad
        onFinished: root.shut = true
    }
}
