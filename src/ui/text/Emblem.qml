import QtQuick
import Solvira.Ui

// A square that holds a picture or, failing that, an icon. It is hidden when it has neither.
EmblemView {
    visible: active
}
