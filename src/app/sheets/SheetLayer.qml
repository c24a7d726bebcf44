import QtQuick

// Holds the views of the open sheets, the newest on top.
Item {}
