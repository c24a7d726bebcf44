import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A labelled figure, such as points or a price. Wells in a row share its width equally.
Card {
    id: well

    property alias phrase: caption.phrase
    property alias figure: value.text
    property color textColor: Theme.ink

    Layout.preferredWidth: 1
    Layout.fillHeight: true
    padding: Theme.gapSmall
    spacing: 0
    elevation: 0
    border.color: Theme.line
    border.width: 3

    CaptionText {
        id: caption
        centered: true
    }
    HeadingText {
        id: value
        centered: true
        color: well.textColor
    }
}
