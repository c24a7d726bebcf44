import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// Explains why there is nothing to show. Children, such as a button to try again, go below the text.
ColumnLayout {
    id: empty

    property string picture: "ui/art/empty"
    property alias titlePhrase: heading.phrase
    property alias title: heading.text
    property alias phrase: explanation.phrase
    property alias text: explanation.text

    Layout.fillHeight: false
    spacing: 24

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 480
        Layout.preferredHeight: 360
        source: empty.picture
    }
    HeadingText {
        id: heading
        visible: text !== ""
        centered: true
    }
    BodyText {
        id: explanation
        visible: text !== ""
        centered: true
    }
}
