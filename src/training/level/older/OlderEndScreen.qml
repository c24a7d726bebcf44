pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The end of a training round in earlier versions: a dot per round of the challenge, and a button to go on.
Item {
    id: screen

    required property ManagerBase manager
    readonly property alias script: script

    anchors.fill: parent
    z: Theme.popupZ

    GameOver { id: script }
    ResultSheet {
        anchors.fill: parent
        visible: script.desafioProgressoVazio > 0 || script.continuarObj
        crown: Picture {
            width: 240
            height: 240
            source: screen.manager.info.emblem
        }

        TitleText { phrase: "Jogos/GameOver/Rodada" }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 24

            Repeater {
                model: script.desafioProgressoVazio

                Rectangle {
                    id: dot

                    required property int index

                    width: 96
                    height: 96
                    radius: 48
                    color: Theme.sand

                    Picture {
                        anchors.fill: parent
                        visible: dot.index < script.desafioProgressoCheio
                        source: "ui/art/badge-check"
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "olderContinueButton"
            visible: script.continuarObj
            phrase: "Acoes/Continuar"
            onClicked: screen.manager.NextScene()
        }
    }
}
