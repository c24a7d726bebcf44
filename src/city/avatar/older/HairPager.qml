pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Avatar
import Solvira.Ui

// Two hair styles between paging arrows. The tiles are named "cabelo_<style>".
Item {
    id: hair

    required property AvatarManager avatar
    property bool arrowsEnabled: true

    height: 332

    EscolheCabeloCriacao { id: pager }

    IconButton {
        objectName: "setaEsq"
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        visible: pager.canGoBack
        enabled: hair.arrowsEnabled
        glyph: "chevron_left"
        phrase: "Avatar/Antes"
        onClicked: pager.novasOpcoes(-1)
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        Repeater {
            model: 2

            LookTile {
                id: tile

                required property int index
                readonly property int style: pager._mostraCabelo - 1 + index

                objectName: "cabelo_" + style
                width: 270
                height: hair.height
                visible: style < pager.count
                choice: hair.avatar.styles[style]
                selected: index === pager.highLight
                onClicked: option.trocaCabelo()

                SelecionarCabelo { id: option; avatar: hair.avatar; index: tile.style }
            }
        }
    }
    IconButton {
        objectName: "setaDir"
        anchors.verticalCenter: parent.verticalCenter
        x: hair.width - width - Theme.margin
        visible: pager.canGoForward
        enabled: hair.arrowsEnabled
        glyph: "chevron_right"
        phrase: "Avatar/Mais"
        onClicked: pager.novasOpcoes(1)
    }
}
