import QtQuick

// The root of every scene. The stage keeps it as large as the canvas.
FocusScope {
    width: 1080
    height: 1920
}
