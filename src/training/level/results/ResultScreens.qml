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
    Lazy {
        anchors.fill: parent
        active: screens.results.completeObj
        sourceComponent: WinSheet { manager: screens.manager; results: screens.results; note: screens.note }
        onActiveChanged: if (active) confetti.play()
    }
    Lazy {
        anchors.fill: parent
        active: screens.results.failObj
        sourceComponent: LossSheet { manager: screens.manager; note: screens.note }
    }
    Lazy {
        anchors.fill: parent
        active: screens.results.venceuNivelObj
        sourceComponent: TierSheet { manager: screens.manager; tier: screens.results.nivelTxt }
        onActiveChanged: if (active) confetti.play()
    }
    Loader {
        anchors.fill: parent
        source: screens.results.recursoEvento
    }
}
