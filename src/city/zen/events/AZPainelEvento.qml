import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A card of the zen hub: a place's picture beside its title and a few words. Children go below.
Card {
    id: panel

    property alias picture: emblem.picture
    property alias title: heading.text
    property alias text: words.text

    RowLayout {
        spacing: Theme.gap

        Emblem { id: emblem; size: 300 }
        ColumnLayout {
            spacing: 8

            HeadingText { id: heading }
            CaptionText { id: words }
        }
    }
}
