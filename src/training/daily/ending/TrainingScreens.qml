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

    anchors.fill: parent
    z: Theme.popupZ

    TelaProgressoTreino { id: progress }
    TelaFimTreino { id: end }
    TelaTreinamentoCompleto { id: complete; nextScreen: week }
    TelaDiasEmSequencia { id: week }
    ReceberMoedas { id: reward; telaFimTreino: end; nextScreen: complete }

    Lazy {
        anchors.fill: parent
        active: progress.shown
        sourceComponent: RoundProgressView { screen: progress; note: screens.note; won: screens.won; points: screens.roundScore }
    }
    Lazy {
        anchors.fill: parent
        active: end.shown && !end.presenteAnim
        sourceComponent: ChallengeEndView { screen: end; onClosed: reward.VoltaMenu() }
    }
    Lazy {
        anchors.fill: parent
        active: end.shown && end.presenteAnim
        sourceComponent: GiftView { gift: reward; background: "daily/art/praca" }
    }
    Lazy {
        anchors.fill: parent
        active: complete.shown
        sourceComponent: TrainingCompleteView { screen: complete; onReportsWanted: end.NextScene("Relatorio") }
    }
    Lazy {
        anchors.fill: parent
        active: week.shown
        sourceComponent: WeekStreakView { screen: week; onFinished: end.NextScene("") }
    }
}
