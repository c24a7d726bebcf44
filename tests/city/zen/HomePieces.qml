import QtQuick
import Solvira.Core
import Solvira.Ui
import Solvira.Zen

// What the home hub places of the zen area.
AppScene {
    Page {
        DailyGiftCard { gift: gift; width: parent.width }
    }
    DailyGift { id: gift }
    EventAnnouncement { held: gift.shown }
    TutResources {}
}
