pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A row of equal tabs in a well; the current one is raised and filled.
Rectangle {
    id: tabs

    property list<string> options
    property list<string> phrases
    property int currentIndex: 0
    property color accent: Theme.primary
    readonly property int count: phrases.length || options.length
    readonly property int inset: 8

    signal activated(int index)

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: row.implicitHeight + 2 * inset
    radius: Theme.radius + inset
    color: Theme.sand
    border.color: Theme.line
    border.width: 3

    RowLayout {
        id: row
        x: tabs.inset
        y: tabs.inset
        width: tabs.width - 2 * tabs.inset
        spacing: 0

        Repeater {
            model: tabs.count

            ButtonBase {
                id: tab

                required property int index
                readonly property bool current: index === tabs.currentIndex

                objectName: tabs.objectName + "_" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 12
                text: tabs.phrases[index] ? Tr.text(tabs.phrases[index]) : tabs.options[index] ?? ""
                Accessible.role: Accessible.PageTab
                Accessible.selected: current
                onClicked: tabs.activated(index)

                background: Surface {
                    color: tab.current ? tabs.accent : Theme.card
                    elevation: 6
                    opacity: tab.current || tab.down ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation { duration: Theme.quick }
                    }
                }
                contentItem: BodyText {
                    text: tab.text
                    centered: true
                    color: tab.current ? Theme.card : Theme.ink
                    font.pixelSize: tabs.count > 3 ? Theme.captionSize : Theme.bodySize
                    font.bold: true
                }
            }
        }
    }
}
