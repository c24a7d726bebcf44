import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

Scene {
    Page {
        titlePhrase: "Conta/Titulo"

        ScrollView {
            anchors.fill: parent

            Card { AccountsSection {} }
        }
    }
}
