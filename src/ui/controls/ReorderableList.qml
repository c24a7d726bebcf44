pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// Rows that the player drags into a new order. Each drop is reported; the owner reorders `options`.
Item {
    id: list

    property list<string> options
    property list<string> pictures
    property bool numbered: false
    // Leaves the rest of each row free to scroll a list that is taller than its view.
    property bool dragByHandle: false
    property int rowHeight: 164
    readonly property int pitch: rowHeight + Theme.gapSmall

    property int heldIndex: -1
    property real heldY: 0
    readonly property int dropIndex: Math.round(heldY / pitch)

    signal moved(int from, int to)

    // The place that a row takes while another one is held over the list.
    function slotOf(index: int): int {
        if (heldIndex < 0)
            return index;
        if (index === heldIndex)
            return dropIndex;
        if (index > heldIndex)
            return index <= dropIndex ? index - 1 : index;
        return index >= dropIndex ? index + 1 : index;
    }

    function drop() {
        const from = heldIndex;
        heldIndex = -1;
        if (from >= 0 && from !== dropIndex) {
            UiFeedback.tap();
            moved(from, dropIndex);
        }
    }

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: Math.max(0, options.length * pitch - Theme.gapSmall)

    Repeater {
        model: list.options.length

        Surface {
            id: row

            required property int index
            readonly property bool held: index === list.heldIndex
            readonly property int slot: list.slotOf(index)
            property real shift: (slot - index) * list.pitch

            objectName: list.objectName + "_" + index
            y: held ? list.heldY : index * list.pitch + (list.heldIndex < 0 ? 0 : shift)
            z: held ? 1 : 0
            width: list.width
            height: list.rowHeight
            color: held ? Theme.primarySoft : Theme.card
            border.color: held ? Theme.primary : Theme.line
            border.width: held ? 6 : 3
            elevation: held ? 20 : 6
            Accessible.role: Accessible.ListItem
            Accessible.name: label.text

            Behavior on shift {
                NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                spacing: 24

                HeadingText {
                    Layout.fillWidth: false
                    visible: list.numbered
                    text: row.slot + 1
                    color: Theme.primary
                }
                Emblem {
                    picture: list.pictures[row.index] ?? ""
                    size: Math.max(116, list.rowHeight - 48)
                }
                BodyText {
                    id: label
                    text: list.options[row.index] ?? ""
                    font.bold: true
                }
                Icon {
                    glyph: "swap_vert"
                    size: 84
                    color: Theme.primary
                }
            }
            MouseArea {
                property real grip: 0

                anchors.fill: parent
                anchors.leftMargin: list.dragByHandle ? parent.width - Theme.buttonHeight : 0
                preventStealing: true
                onPressed: mouse => {
                    grip = mouse.y;
                    list.heldY = row.y;
                    list.heldIndex = row.index;
                }
                onPositionChanged: mouse => list.heldY = Math.max(0, Math.min(row.y + mouse.y - grip, list.implicitHeight - row.height))
                onReleased: list.drop()
                onCanceled: list.heldIndex = -1
            }
        }
    }
}
