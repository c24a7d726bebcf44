import QtQuick
import Solvira.Zen

// The daily gift's box, made only while it shows.
GiftScreen {
    required property ResourcesSettings timer
    required property ResourceScreenController box

    shown: true
    titlePhrase: "AreaZen/Presente/Titulo"
    opened: box.showResource
    canClose: box.canCloseScreen
    drops: timer.resourceIcons
    onPressed: box.ClickInteraction()
}
