import QtQuick
import Solvira.Core
import Solvira.Ui

// The options with a tall card of a feature above the accounts, as the hub has.
AppScene {
    OptionsPanel {
        sections: Card {
            Item { implicitHeight: 1600 }
        }
    }
}
