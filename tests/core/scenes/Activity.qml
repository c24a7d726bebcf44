import QtQuick
import Solvira.Core
import Solvira.Ui

ActivityScene {
    helpPhrases: ["Novidades/Zen/Texto", "Novidades/Amigos/Texto"]
    helpPicture: "core/art/news-garden"
    barContent: Plate { text: "01:30" }

    Page { canGoBack: false }
    NoticeBanner {}
}
