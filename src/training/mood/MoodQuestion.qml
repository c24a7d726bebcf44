pragma ComponentBehavior: Bound

import QtQuick
import Solvira.Training
import Solvira.Ui

// The daily mood question and the message that follows it. Declare it as a child of the hub's root.
Item {
    id: question

    // The hub tutorial's flowchart.
    property alias flowchart: arousal.flowchart
    // The player is looking at something else, such as a page with a guide of its own: the question waits.
    property bool held: false
    readonly property bool showing: arousal.arousalScale || arousal.popupMessage

    // The question is over or was not due.
    signal finished

    anchors.fill: parent
    z: Theme.popupZ

    Arousal { id: arousal; onTutorial: question.finished() }
    // Each box comes from its own file when it shows: the hub's load sets up none of their types.
    Lazy {
        anchors.fill: parent
        active: arousal.arousalScale && !question.held
        source: Qt.resolvedUrl("MoodQuestionBox.qml")
        properties: ({ arousal: arousal })
    }
    Lazy {
        anchors.fill: parent
        active: arousal.popupMessage
        source: Qt.resolvedUrl("MoodMessageBox.qml")
        properties: ({ arousal: arousal })
    }
}
