import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// What a game is about, shown before it starts. One row of data/descriptions/games.json makes it any game's.
AppScene {
    id: root

    readonly property alias description: description
    readonly property alias playButton: play
    readonly property alias backButton: page.backButton
    readonly property color accent: Theme[description.accent]

    DescricaoJogos { id: description }
    Page {
        id: page
        titlePhrase: description.superiorSafeArea ? description.title : ""
        canGoBack: description.superiorSafeArea
        onBack: root.navigation.ChanceSceneBack()
        actions: [
            PrimaryButton {
                id: play
                objectName: "playButton"
                phrase: "Acoes/Jogar"
                glyph: "play_arrow"
                onClicked: root.navigation.ChangeSceneTreino(description.playScene)
            },
            SecondaryButton {
                objectName: "replayTutorialButton"
                visible: description.superiorSafeArea
                phrase: "Descricao/ReverTutorial"
                glyph: "school"
                compact: true
                onClicked: description.ReverTutorial()
            }
        ]

        ScrollView {
            id: view
            anchors.fill: parent
            // The first run's progress bar takes the place of the top bar.
            anchors.topMargin: description.superiorSafeArea ? 0 : Theme.buttonHeight

            Picture {
                id: picture

                // The height left once the words have theirs.
                readonly property real room: view.height - words.implicitHeight - view.spacing - 2 * view.bleed

                Layout.fillWidth: true
                // The picture gives way to the words before anything has to scroll.
                Layout.preferredHeight: Math.max(320, Math.min(view.width * 2 / 3, room))
                // On a tall screen, what is left over goes evenly above and below, not all above the buttons.
                Layout.topMargin: Math.max(0, (room - Layout.preferredHeight) / 2)
                source: description.picture
            }
            Card {
                id: words
                TitleText {
                    visible: !description.superiorSafeArea
                    phrase: description.title
                }
                Plate {
                    Layout.alignment: Qt.AlignHCenter
                    phrase: description.skill
                    glyph: "psychology"
                    color: root.accent
                    textColor: Theme.card
                }
                BodyText {
                    objectName: "descriptionText"
                    phrase: description.text
                    centered: true
                }
            }
        }
    }
}
