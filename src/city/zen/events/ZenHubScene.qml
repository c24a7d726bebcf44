pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// The way to the garden and to the events' scenes.
AppScene {
    id: root

    property alias overrideEvento: hub.overrideEvento
    property alias overrideEventoAtual: hub.overrideEventoAtual
    property alias overrideEventoDataInicio: hub.overrideEventoDataInicio
    property alias overrideEventoDataFim: hub.overrideEventoDataFim

    music: "zen/sound/garden"

    AreaZenHubManager { id: hub }
    Page {
        titlePhrase: "AreaZen/Titulo"
        background: "zen/art/background-clean"
        onBack: root.go("Home")

        ScrollView {
            anchors.fill: parent

            AZPainelEvento {
                picture: "zen/art/icon-garden"
                title: Tr.text("AreaZen/Quintal")
                text: Tr.text("AreaZen/Hub/QuintalTexto")

                PrimaryButton { objectName: "openGarden"; phrase: "AreaZen/Hub/IrAoQuintal"; onClicked: root.go("AreaZen_Quintal") }
            }
            // The panels that the day's events leave hidden are not made.
            Lazy {
                Layout.fillWidth: true
                visible: active
                active: hub.painelEventoAtual
                sourceComponent: AZPainelEvento {
                    picture: hub.painelEventoAtualIcone
                    title: hub.tituloTexto
                    text: Tr.text("AreaZen/Hub/EventoAtual").arg(hub.spokenDate(hub.localTokens[0], Tr.language)).arg(hub.spokenDate(hub.localTokens[1], Tr.language)).arg(hub.localTokens[2])

                    RewardButton { objectName: "openEvent"; phrase: "AreaZen/Hub/IrAoEvento"; onClicked: root.go(hub.eventScene) }
                }
            }
            Lazy {
                Layout.fillWidth: true
                visible: active
                active: hub.painelEventoFuturo
                sourceComponent: AZPainelEvento {
                    picture: hub.painelEventoAtualIcone
                    title: hub.tituloTexto
                    text: Tr.text("AreaZen/Hub/EventoFuturo").arg(hub.spokenDate(hub.localTokens[0], Tr.language))
                }
            }
            Lazy {
                Layout.fillWidth: true
                visible: active
                active: hub.eventosPassados.length > 0
                sourceComponent: Card {
                    HeadingText { phrase: "AreaZen/Hub/Passados" }
                    Repeater {
                        model: hub.eventosPassados

                        ChoiceButton {
                            required property int index
                            required property var modelData

                            objectName: "pastEvent" + index
                            horizontal: true
                            picture: modelData.icone
                            phrase: modelData.nome
                            onClicked: root.go(modelData.cena)
                        }
                    }
                }
            }
            Card {
                visible: !hub.painelEventoAtual && !hub.painelEventoFuturo

                BodyText { phrase: hub.offline ? "AreaZen/Hub/SemInternet" : "AreaZen/Hub/SemEvento"; centered: true }
            }
        }
    }
}
