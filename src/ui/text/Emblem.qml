pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A square that holds a picture or, failing that, an icon. It is hidden when it has neither.
Lazy {
    id: emblem

    property string glyph
    property string picture
    property int size: Theme.iconSize
    property color color: Theme.ink

    readonly property Component pictureView: Picture {
        source: emblem.picture
    }
    readonly property Component iconView: Icon {
        glyph: emblem.glyph
        size: emblem.size
        color: emblem.color
    }

    Layout.preferredWidth: size
    Layout.preferredHeight: size
    width: size
    height: size
    active: glyph !== "" || picture !== ""
    visible: active
    sourceComponent: picture ? pictureView : iconView
}
