import QtQuick
import Probes
import Solvira.Engine

Scene {
    property alias panelShown: panel.visible

    Probe { objectName: "a" }
    Item {
        Probe { objectName: "b" }
        Probe { objectName: "early"; order: -1 }
    }
    Item {
        id: panel
        visible: false
        Probe { objectName: "panel" }
    }
}
