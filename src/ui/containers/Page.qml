import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// The frame of a screen: background, top bar, a free content area and a column of actions at the bottom.
Item {
    id: page

    default property alias content: area.data
    property alias trailing: bar.trailing
    property alias actions: actionColumn.data
    property alias titlePhrase: bar.titlePhrase
    property alias title: bar.title
    property alias canGoBack: bar.canGoBack
    readonly property alias backButton: bar.backButton
    property string background
    property real padding: Theme.margin

    signal back

    anchors.fill: parent

    InputBlocker {}
    Picture {
        anchors.fill: parent
        source: page.background || "ui/art/page"
        fillMode: Picture.Crop
    }
    Item {
        visible: page.canGoBack

        BackHandler { onBack: page.back() }
    }
    Item {
        id: area
        anchors.fill: parent
        anchors.leftMargin: page.padding
        anchors.rightMargin: page.padding
        anchors.topMargin: bar.height
        anchors.bottomMargin: actionColumn.height > 0 ? page.height - actionColumn.y + 24 : page.padding
    }
    TopBar {
        id: bar
        plated: page.background !== ""
        onBack: page.back()
    }
    ColumnLayout {
        id: actionColumn
        x: Theme.margin
        y: page.height - height - Theme.margin
        width: page.width - 2 * Theme.margin
        spacing: 24
    }
}
