import QtQuick
import Solvira.Core
import Solvira.Ui

ActivityScene {
    property bool extraShown: true

    helpPhrases: ["Novidades/Zen/Texto", "Novidades/Amigos/Texto"]
    helpPicture: "core/art/news-garden"
    pauseTitlePhrase: "Pausa/EmPausa"
    pauseButtons: SecondaryButton {
        objectName: "extraButton"
        visible: extraShown
        phrase: "Descricao/ReverTutorial"
    }
    barContent: Plate { text: "01:30" }

    Page { canGoBack: false }
    NoticeBanner {}
}
