import QtQuick

// A type that only the first scene uses.
Item {
    property int uses: 0
    Item {}
}
