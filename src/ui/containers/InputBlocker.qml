import QtQuick

// Keeps mouse, touch and wheel from whatever lies beneath.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    // Without this, a drag handler beneath would take the gesture over.
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
