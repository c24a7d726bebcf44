import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A score in large figures, as wide as it needs to be.
TitleText {
    property real score

    Layout.fillWidth: false
    text: score
    wrapMode: Text.NoWrap
}
