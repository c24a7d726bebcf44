import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// An emblem with a few bold words beside it.
RowLayout {
    property alias picture: emblem.picture
    property alias phrase: words.phrase
    property alias accent: words.color

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 20

    Emblem { id: emblem; size: 136 }
    BodyText { id: words; font.bold: true }
}
