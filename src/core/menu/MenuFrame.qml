import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// The town under the game's name, and a sheet along the bottom whose children form a column.
Item {
    id: frame

    default property alias content: scroll.content
    property bool sheetShown: true

    anchors.fill: parent

    Picture {
        anchors.fill: parent
        source: "menu/art/town"
        fillMode: Picture.Crop
        alignY: 0
    }
    Surface {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: name.implicitWidth + 2 * Theme.gapLarge
        height: name.implicitHeight + 2 * Theme.gapSmall
        visible: sheet.y > y + height
        radius: Theme.radiusLarge
        color: Theme.paper

        ColumnLayout {
            id: name
            anchors.centerIn: parent
            spacing: 0

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                spacing: Theme.gapSmall

                Picture {
                    Layout.preferredWidth: 144
                    Layout.preferredHeight: 144
                    source: "ui/art/logo"
                }
                TitleText { text: "Solvira"; color: Theme.primary; font.pixelSize: 112 }
            }
            CaptionText { phrase: "Menu/Lema"; centered: true; color: Theme.ink }
        }
    }
    Surface {
        id: sheet
        // Its lower corners lie beyond the screen.
        y: frame.height - height + radius
        width: frame.width
        height: scroll.y + scroll.height + Theme.gapSmall + radius
        opacity: frame.sheetShown ? 1 : 0
        radius: Theme.radiusLarge
        color: Theme.paper

        ScrollView {
            id: scroll
            x: Theme.margin
            y: Theme.gap
            width: sheet.width - 2 * Theme.margin
            height: Math.min(implicitHeight, frame.height - 2 * Theme.margin)
            spacing: 0
        }
    }
}
