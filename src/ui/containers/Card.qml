import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A raised panel whose children form a column.
Surface {
    id: card

    default property alias content: column.data
    property real padding: 40
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 24
    }
}
