pragma ComponentBehavior: Bound

import QtQuick
import Solvira.Training
import Solvira.Ui

// Everything that follows a training round, chained: the round's progress, or the finished challenge and its gift,
// and after the day's last challenge the day's results and the week. Each view is built only while it is shown.
Item {
    id: screens

    readonly property alias telaProgressoTreino: progress
    readonly property alias telaFimTreino: end
    // The game's line for its end screens, repeated under the round's progress.
    property string note
    // How the last round ended, for the round's sheet.
    property bool won: true
    property int roundScore
    // Untyped, as naming their types would set them up with the scene.
    readonly property var shownEndView: endView.item
    readonly property var shownCompleteView: completeView.item
    readonly property var shownWeekView: weekView.item

    anchors.fill: parent
    z: Theme.popupZ

    TelaProgressoTreino { id: progress }
    TelaFimTreino { id: end }
    TelaTreinamentoCompleto { id: complete; nextScreen: week }
    TelaDiasEmSequencia { id: week }
    ReceberMoedas { id: reward; telaFimTreino: end; nextScreen: complete }

    // Each view's file is read when the view is first shown, so that a game's scene sets up none of their types.
    Lazy {
        id: roundView
        anchors.fill: parent
        active: progress.shown
        source: Qt.resolvedUrl("RoundProgressView.qml")
        properties: ({ screen: progress, note: screens.note, won: screens.won, points: screens.roundScore })
    }
    Binding { target: roundView.item; property: "note"; value: screens.note; when: roundView.item !== null }
    Binding { target: roundView.item; property: "won"; value: screens.won; when: roundView.item !== null }
    Binding { target: roundView.item; property: "points"; value: screens.roundScore; when: roundView.item !== null }
    Lazy {
        id: endView
        anchors.fill: parent
        active: end.shown && !end.presenteAnim
        source: Qt.resolvedUrl("ChallengeEndView.qml")
        properties: ({ screen: end })
    }
    Connections {
        target: screens.shownEndView
        ignoreUnknownSignals: true

        function onClosed() {
            reward.VoltaMenu();
        }
    }
    Lazy {
        anchors.fill: parent
        active: end.shown && end.presenteAnim
        source: Qt.resolvedUrl("GiftView.qml")
        properties: ({ gift: reward, background: "daily/art/praca" })
    }
    Lazy {
        id: completeView
        anchors.fill: parent
        active: complete.shown
        source: Qt.resolvedUrl("TrainingCompleteView.qml")
        properties: ({ screen: complete })
    }
    Connections {
        target: screens.shownCompleteView
        ignoreUnknownSignals: true

        function onReportsWanted() {
            end.NextScene("Relatorio");
        }
    }
    Lazy {
        id: weekView
        anchors.fill: parent
        active: week.shown
        source: Qt.resolvedUrl("WeekStreakView.qml")
        properties: ({ screen: week })
    }
    Connections {
        target: screens.shownWeekView
        ignoreUnknownSignals: true

        function onFinished() {
            end.NextScene("");
        }
    }
}
