import QtQuick
import QtQuick.Templates as T
import Solvira.Engine
import Solvira.Ui

// What every button shares: its words, its accessible name and the announcement of a tap.
T.AbstractButton {
    property string phrase
    property bool silent: false

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    text: phrase ? Tr.text(phrase) : ""
    // Without focus, the keyboard cannot press a button that a popup covers.
    focusPolicy: Qt.NoFocus
    // No button of the kit changes under the pointer, and each one would otherwise ask all its parents whether they
    // pass hover down.
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: if (!silent) UiFeedback.tap()
}
