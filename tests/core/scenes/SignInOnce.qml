import QtQuick
import Solvira.Core
import Solvira.Ui

// An account panel that makes way for something else once the player has signed in, as the café's does.
AppScene {
    Page {
        ScrollView {
            anchors.fill: parent

            Card {
                AccountPanel {
                    id: panel
                    visible: panel.account.accountName === ""
                    reloadsScene: true

                    EmailButton { account: panel.account }
                }
            }
        }
    }
}
