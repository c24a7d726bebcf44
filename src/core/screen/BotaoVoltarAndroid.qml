import QtQuick.Templates as T
import Solvira.Engine

// Makes the back key click a button while that button is shown.
BackHandler {
    required property T.AbstractButton button

    onBack: if (button.enabled) button.clicked()
}
