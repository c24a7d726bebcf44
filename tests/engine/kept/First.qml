import QtQuick
import Solvira.Engine

Scene {
    Shared { objectName: "shared" }
    Alone { objectName: "alone" }
}
