import QtQuick
import Solvira.Core
import Solvira.Ui

AppScene {
    BirthDateField { objectName: "date"; width: 600; phrase: "Opcoes/Titulo" }
    FlexGridLayout {
        y: 300
        width: 300
        height: 600

        Repeater {
            model: 5

            Item {
                required property int index

                objectName: "cell" + index
            }
        }
    }
    ScreenSafeArea { objectName: "safe"; screenSize: Qt.size(100, 200); safeArea: Qt.rect(0, 10, 100, 180) }
    ChangeColorText {
        id: word
        y: 1000
        label: "Show"
        onClicked: switches.AtivarObj()

        BotaoVoltarAndroid { button: word }
    }
    Item {
        id: notice
        objectName: "notice"
        visible: false

        Desativar { desativaComTempo: true; tempo: 2 }
    }
    AtivarDesativarOutroObj { id: switches; objeto: [notice] }
    GameLauncherHandler { id: launcher; gameTitle: "Extra"; assetName: "missing"; status: GameLauncherHandler.AVAILABLE }
    GameLauncherTile { objectName: "tile"; y: 1200; width: 600; launcher: launcher }
    CameraGate {}
}
