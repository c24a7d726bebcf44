import QtQuick
import Solvira.Ui

// Keeps mouse, touch and wheel from whatever lies beneath its parent.
InputSink {
    anchors.fill: parent
}
