import QtQuick

// Makes a page from its own file while it is open, and puts it away when it closes. The scene that holds the slot
// then sets up none of the page's types when it loads: only a player who opens the page waits for them.
Item {
    id: slot

    required property bool open
    // A file of this module, by name.
    required property string file
    // The page's required properties.
    property var properties: ({})
    property var page: null

    function update() {
        if (open && !page) {
            page = Qt.createComponent(file).createObject(slot, properties);
        } else if (!open && page) {
            // Not at once: one of its own buttons may be what closed it.
            page.visible = false;
            page.destroy();
            page = null;
        }
    }

    anchors.fill: parent
    onOpenChanged: update()
    Component.onCompleted: update()
}
