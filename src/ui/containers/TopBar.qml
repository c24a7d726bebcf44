import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// The way back, the title and trailing actions. A title that would be cramped between them moves to a row of its own.
Item {
    id: bar

    default property alias trailing: trailingRow.data
    property string titlePhrase
    property string title: titlePhrase ? Tr.text(titlePhrase) : ""
    property bool canGoBack: true
    property string backPhrase: "Acoes/Voltar"
    property string backGlyph: "arrow_back"
    property string backName: "backButton"
    property bool plated: false
    readonly property alias backButton: backButton

    readonly property int edge: 24
    readonly property real leftRoom: Theme.margin + (canGoBack ? backButton.width + edge : 0)
    readonly property real rightRoom: Theme.margin + (trailingRow.width > 0 ? trailingRow.width + edge : 0)
    readonly property real rowHeight: Math.max(canGoBack ? backButton.height : 0, trailingRow.height)
    readonly property real titleWidth: Math.ceil(heading.implicitWidth) + 2 * heading.inset
    readonly property bool stacked: rowHeight > 0 && titleWidth > width - leftRoom - rightRoom

    signal back

    Layout.fillWidth: true
    width: parent ? parent.width : 0
    implicitHeight: Math.max(edge + rowHeight, title ? plate.y + plate.height : 0) + Theme.gapSmall

    IconButton {
        id: backButton
        objectName: bar.backName
        x: Theme.margin
        y: bar.edge
        visible: bar.canGoBack
        glyph: bar.backGlyph
        phrase: bar.backPhrase
        onClicked: bar.back()
    }
    Surface {
        id: plate

        readonly property real centredX: (bar.width - width) / 2

        x: bar.stacked ? centredX : Math.max(bar.leftRoom, Math.min(centredX, bar.width - bar.rightRoom - width))
        y: bar.edge + (bar.stacked ? bar.rowHeight + Theme.gapSmall : Math.max(Theme.gapSmall, (bar.rowHeight - height) / 2))
        width: Math.min(bar.titleWidth, bar.width - 2 * Theme.margin)
        height: heading.implicitHeight + heading.inset
        visible: bar.title !== ""
        color: bar.plated ? Theme.paper : "transparent"
        elevation: bar.plated ? 8 : 0

        TitleText {
            id: heading

            readonly property int inset: bar.plated ? Theme.gap : 0

            anchors.centerIn: parent
            width: bar.width - 2 * (Theme.margin + inset)
            text: bar.title
        }
    }
    RowLayout {
        id: trailingRow
        x: bar.width - Theme.margin - width
        y: bar.edge + (bar.rowHeight - height) / 2
        spacing: Theme.gapSmall
    }
}
