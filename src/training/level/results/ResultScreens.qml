pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// Shows what GameOverGeneral decides. Each sheet is built only when its turn comes.
Item {
    id: screens

    required property ManagerBase manager
    required property GameOverGeneral results
    property string note

    anchors.fill: parent
    visible: results.completeObj || results.failObj || results.venceuNivelObj

    BackHandler { onBack: screens.manager.SelecionarFase() }
    // Behind the sheets, so that it falls over the field and never over their text.
    Burst {
        id: confetti
        anchors.fill: parent
        kind: Burst.Confetti
    }
    // Each sheet's file is read when the sheet is first shown, so that a game's scene sets up none of their types.
    Lazy {
        id: winSheet
        anchors.fill: parent
        active: screens.results.completeObj
        source: Qt.resolvedUrl("WinSheet.qml")
        properties: ({ manager: screens.manager, results: screens.results, note: screens.note })
        onActiveChanged: if (active) confetti.play()
    }
    Binding { target: winSheet.item; property: "note"; value: screens.note; when: winSheet.item !== null }
    Lazy {
        id: lossSheet
        anchors.fill: parent
        active: screens.results.failObj
        source: Qt.resolvedUrl("LossSheet.qml")
        properties: ({ manager: screens.manager, note: screens.note })
    }
    Binding { target: lossSheet.item; property: "note"; value: screens.note; when: lossSheet.item !== null }
    Lazy {
        id: tierSheet
        anchors.fill: parent
        active: screens.results.venceuNivelObj
        source: Qt.resolvedUrl("TierSheet.qml")
        properties: ({ manager: screens.manager, tier: screens.results.nivelTxt })
        onActiveChanged: if (active) confetti.play()
    }
    Binding { target: tierSheet.item; property: "tier"; value: screens.results.nivelTxt; when: tierSheet.item !== null }
    Loader {
        anchors.fill: parent
        source: screens.results.recursoEvento
    }
}
