import QtQuick
import Solvira.Engine
import Solvira.Platform

Scene {
    CameraFeed { objectName: "feed"; x: 140; y: 400; width: 800; height: 1000; radius: 40 }
}
