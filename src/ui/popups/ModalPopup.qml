pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A panel over a dimmed scene that takes all input. Its content scrolls when too tall; its buttons always show.
Item {
    id: popup

    default property alias content: scroll.content
    property alias buttons: buttonColumn.data
    property alias spacing: scroll.spacing
    property Component lazyContent
    property bool shown: false
    property bool dismissible: true
    property string titlePhrase
    property string title: titlePhrase ? Tr.text(titlePhrase) : ""
    property string picture

    signal dismissed

    function prepare() {
        if (!visible)
            return;
        // Typing must not go on into a field that the popup covers.
        ItemTree.takeFocusFromOutside(popup);
        scroll.scrollToTop();
    }

    anchors.fill: parent
    z: Theme.popupZ
    visible: shown
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    onVisibleChanged: prepare()
    Component.onCompleted: prepare()

    BackHandler { onBack: if (popup.dismissible) popup.dismissed() }
    InputBlocker {}
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        NumberAnimation on opacity { running: popup.shown; from: 0.3; to: 1; duration: Theme.gentle }
    }
    Surface {
        id: panel

        readonly property real headroom: medallion.active ? medallion.height / 2 : 0
        readonly property real above: heading.y + (popup.title ? heading.implicitHeight + 8 : -scroll.bleed)
        readonly property real below: buttonColumn.height > 0 ? buttonColumn.height + Theme.margin + 24 : Theme.gap

        anchors.centerIn: parent
        anchors.verticalCenterOffset: headroom / 2
        width: popup.width - 2 * Theme.margin
        height: Math.min(above + scroll.implicitHeight + below, popup.height - 2 * Theme.margin - headroom)
        radius: Theme.radiusLarge
        color: Theme.paper
        elevation: 24

        NumberAnimation on scale { running: popup.shown; from: 0.94; to: 1; duration: Theme.gentle; easing.type: Easing.OutCubic }

        Lazy {
            id: medallion
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            active: popup.shown && popup.picture !== ""
            sourceComponent: Rectangle {
                implicitWidth: 288
                implicitHeight: 288
                radius: 144
                color: Theme.rewardSoft
                border.color: Theme.paper
                border.width: 14

                Picture {
                    anchors.fill: parent
                    anchors.margins: 44
                    source: popup.picture
                }
            }
        }
        TitleText {
            id: heading
            x: Theme.margin
            y: medallion.active ? panel.headroom + 8 : Theme.margin
            width: scroll.width
            visible: text !== ""
            text: popup.title
        }
        ScrollView {
            id: scroll
            x: Theme.margin
            y: panel.above
            width: panel.width - 2 * Theme.margin
            height: panel.height - panel.above - panel.below
            spacing: 24

            Lazy {
                Layout.fillWidth: true
                active: popup.shown && popup.lazyContent !== null
                visible: active
                sourceComponent: popup.lazyContent
            }
        }
        ColumnLayout {
            id: buttonColumn
            x: Theme.margin
            y: panel.height - height - Theme.margin
            width: scroll.width
            spacing: 24
        }
    }
}
