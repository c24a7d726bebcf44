pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The searchable FAQ, as a full page.
Page {
    id: panel

    readonly property var misses: searchBar.hidden

    objectName: "faqPanel"
    titlePhrase: "Acoes/Ajuda"

    MenuHelp { id: menuHelp }
    SearchBar { id: searchBar }
    ButtonsFunctions { id: links }
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        TextField {
            objectName: "faqSearch"
            phrase: "Ajuda/Buscar"
            placeholder: Tr.text("Ajuda/BuscarExemplo")
            onTextChanged: {
                searchBar.Pesquisa(text);
                list.scrollToTop();
            }
        }
        ScrollView {
            id: list

            Card {
                objectName: "faqNothingFound"
                visible: searchBar.nothingFound

                EmptyState { phrase: "Ajuda/NadaEncontrado" }
            }
            Repeater {
                model: menuHelp.categorias

                ColumnLayout {
                    id: category

                    required property var modelData

                    spacing: 24

                    HeadingText {
                        phrase: category.modelData.nomeCategoria
                        color: Theme.primary
                    }
                    Repeater {
                        model: category.modelData.perguntas

                        HelpDropdown {
                            id: question

                            required property var modelData

                            visible: !panel.misses.includes(pergunta)
                            pergunta: modelData.pergunta
                            resposta: modelData.resposta
                            possuiBotao: modelData.possuiBotao
                            onButtonClicked: menuHelp.ReverTutorialHub()

                            // Brings an opened answer into view, once the list has made room for it.
                            Timer { interval: 50; running: question.aberto; onTriggered: list.reveal(question) }
                        }
                    }
                }
            }
            Card {
                HeadingText {
                    phrase: "Ajuda/OutraDuvida"
                    centered: true
                }
                SecondaryButton {
                    objectName: "faqContactButton"
                    phrase: "Opcoes/FaleConosco"
                    glyph: "mail"
                    compact: true
                    onClicked: links.feedBack()
                }
            }
        }
    }
}
