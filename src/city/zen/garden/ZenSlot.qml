import QtQuick
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// One place of the garden.
TapArea {
    id: slot

    required property DecoracaoAreaZen modelData

    signal improved

    objectName: "slot" + modelData.idBotao
    label: Tr.text(modelData.labelPhrase)
    x: modelData.frame.x
    y: modelData.frame.y
    width: modelData.frame.width
    height: modelData.frame.height
    onClicked: modelData.ClicouBotao()

    Connections {
        target: slot.modelData

        function onImproved() {
            grow.restart();
            sparkles.active = true;
            (sparkles.item as Burst).play();
            slot.improved();
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: slot.modelData.selecionado
        radius: Theme.radiusLarge
        color: Qt.alpha(Theme.paper, 0.55)
        border.color: Theme.reward
        border.width: 10
    }
    Picture {
        anchors.fill: parent
        source: slot.modelData.modeloAtual
        transformOrigin: Item.Bottom

        NumberAnimation on scale { id: grow; running: false; from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }
    // Made at the slot's first improvement: most visits improve none of the slots.
    Lazy {
        id: sparkles
        anchors.fill: parent
        active: false
        sourceComponent: Burst {}
    }
}
