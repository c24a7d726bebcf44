import QtQuick
import Solvira.Core

AppScene {
    ChangelogData { id: notes }
    WhatsNewButton { x: 48; y: 48; width: 984; changelog: notes }
    WhatsNewPopup { id: news; changelog: notes }
    RatePopup { held: news.shown }
}
