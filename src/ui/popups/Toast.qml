import QtQuick
import Solvira.Ui

// A passing notice near the bottom of the scene. It takes no input.
Plate {
    id: toast

    property bool shown: false

    function show(message: string) {
        text = message;
        // Longer messages stay longer: the players read at their own pace.
        stay.interval = 3000 + 50 * message.length;
        stay.restart();
    }

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 300 + (1 - opacity) * Theme.gap : 0
    z: Theme.toastZ
    height: implicitHeight + Theme.gap
    color: Theme.ink
    textColor: Theme.card
    opacity: shown || stay.running ? 1 : 0
    visible: opacity > 0
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Behavior on opacity {
        NumberAnimation { duration: Theme.gentle }
    }

    Timer { id: stay }
}
