pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Market
import Solvira.Training
import Solvira.Ui

// The earlier level select of the market.
AppScene {
    id: scene

    SelecionaFaseMercado {
        id: selector
        Component.onCompleted: chooseScene("ReorganizarLista_Mercado")
    }
    Page {
        titlePhrase: "Jogos/Nomes/Mercado"
        onBack: scene.go("Seleciona_JogosLivres")

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            Tabs {
                objectName: "tier"
                phrases: ["Jogos/Dificuldade/Facil", "Jogos/Dificuldade/Medio", "Jogos/Dificuldade/Dificil"]
                currentIndex: selector._mercadoNivel
                accent: Theme.memory
                onActivated: index => selector.SelecionaNivel(index)
            }
            GridLayout {
                columns: 3
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                Repeater {
                    model: 12

                    LevelButton {
                        required property int index

                        level: 12 * selector._mercadoNivel + index + 1
                        enabled: index < selector.fasesAbertas
                        onClicked: selector.escolheFase()
                    }
                }
            }
        }
    }
}
