import QtQuick
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// "New challenges in 3h 20min". It counts down from the moment that it is shown with the day complete.
BodyText {
    objectName: "nextChallengeCountdown"
    text: countdown.timeLeft ? Tr.text("Desafios/Proximo") + countdown.timeLeft : ""
    rich: true

    MostraTempoProxDesafio { id: countdown }
    DayProgress { onAcabouTreino: countdown.ConcluiuDesafio() }
}
