import QtQuick

// A type that both scenes use.
Item {
    property int uses: 0
    Item {}
}
