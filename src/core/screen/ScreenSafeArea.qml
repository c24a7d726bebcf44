import QtQuick

// The part of its parent that no notch or rounded corner hides. A desktop window is safe all over.
Item {
    property size screenSize: Qt.size(1, 1)
    property rect safeArea: Qt.rect(0, 0, screenSize.width, screenSize.height)

    x: parent.width * safeArea.x / screenSize.width
    y: parent.height * safeArea.y / screenSize.height
    width: parent.width * safeArea.width / screenSize.width
    height: parent.height * safeArea.height / screenSize.height
}
