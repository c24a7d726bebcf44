import QtQuick
import Solvira.Engine
import Solvira.Ui

// The level being played. Past the last one, a game with endless play says so in place of the number.
Plate {
    property int dificuldade: 1
    property int faseMax: 36
    property bool infinite: false

    objectName: "levelLabel"
    implicitHeight: 112
    text: infinite && dificuldade > faseMax ? Tr.text("Jogos/GameOver/Infinito") : Tr.text("Jogos/Fase").arg(Math.max(1, dificuldade))
}
