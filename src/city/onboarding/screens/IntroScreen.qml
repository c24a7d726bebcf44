import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A picture above a sheet with a title, the children in a column, and the button that goes on.
Item {
    id: screen

    default property alias content: scroll.content
    property alias picture: art.source
    // Items that stand in the picture, placed from its bottom edge.
    property alias figures: art.data
    property alias titlePhrase: title.phrase
    property alias buttonName: button.objectName
    property alias buttonPhrase: button.phrase
    // The top of the screen belongs to the progress bar.
    readonly property int barRoom: 220

    signal proceed

    anchors.fill: parent

    Picture {
        id: art
        width: screen.width
        height: sheet.y + sheet.radius
        fillMode: Picture.Crop
        alignY: 1
    }
    Surface {
        id: sheet
        // Its lower corners lie beyond the screen.
        y: screen.height - height + radius
        width: screen.width
        height: column.height + 2 * Theme.margin + radius
        radius: Theme.radiusLarge
        color: Theme.paper

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: sheet.width - 2 * Theme.margin
            height: Math.min(implicitHeight, screen.height - screen.barRoom - 2 * Theme.margin)
            spacing: Theme.gapSmall

            TitleText { id: title; color: Theme.primary }
            ScrollView { id: scroll; spacing: 24 }
            PrimaryButton { id: button; phrase: "Acoes/Continuar"; onClicked: screen.proceed() }
        }
    }
    // The next screen's button comes up under the finger: a double tap must not press it too.
    InputBlocker { visible: arrival.running }
    NumberAnimation { id: arrival; running: true; target: column; property: "opacity"; from: 0; to: 1; duration: Theme.slow * 0.75 }
}
