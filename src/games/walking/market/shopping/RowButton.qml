import QtQuick.Layouts
import Solvira.Ui

// One of the equally wide buttons at the foot of the store.
IconButton {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
}
