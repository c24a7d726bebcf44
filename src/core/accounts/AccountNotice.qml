import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// What the account screens have to tell the player, on a plate between their controls.
Rectangle {
    id: notice

    // Answers the messages "Success" and "Error". It must lie outside this item, which is hidden while silent.
    required property Flowchart flowchart
    property bool failed: false
    property string text

    function clear() {
        text = "";
    }

    objectName: "accountNotice"
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * Theme.gapSmall
    visible: text !== ""
    radius: Theme.radiusSmall
    color: failed ? Theme.dangerSoft : Theme.successSoft
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Connections {
        target: notice.flowchart

        function onMessageReceived(message: string) {
            notice.failed = message === "Error";
            notice.text = notice.flowchart.variables[notice.failed ? "errorVar" : "successVar"];
        }
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        anchors.leftMargin: Theme.gap
        spacing: Theme.gapSmall

        Icon { glyph: notice.failed ? "error" : "check_circle"; color: words.color }
        BodyText {
            id: words
            text: notice.text
            color: notice.failed ? Theme.danger : Theme.success
            font.bold: true
        }
    }
}
