import QtQuick
import Solvira.Core
import Solvira.Friends
import Solvira.Hub
import Solvira.Strip
import Solvira.Training
import Solvira.Ui
import Solvira.Zen

// The popups that open by themselves, one at a time: the mood question, the tutorial, then the notices in this order.
// A notice joins at the end. It needs `held` and `shown`, and is held while the one before it is held or shown.
// Nothing opens while the player is looking at something else, which may have a guide of its own.
Item {
    id: queue

    required property HubTutorial tutorial
    required property ChangelogData changelog
    // The player is looking at something else.
    property bool busy: false
    property bool moodSettled: false

    anchors.fill: parent
    z: Theme.popupZ
    onBusyChanged: tutorial.askLesson(moodSettled, busy)

    MoodQuestion {
        flowchart: queue.tutorial.flowchart
        held: queue.busy
        onFinished: {
            queue.moodSettled = true;
            queue.tutorial.askLesson(queue.moodSettled, queue.busy);
        }
    }
    UpdateNotice { id: update; held: queue.busy || !queue.tutorial.lessonAsked || queue.tutorial.running }
    WhatsNewPopup { id: whatsNew; held: update.held || update.shown; changelog: queue.changelog }
    RatePopup { id: rate; held: whatsNew.held || whatsNew.shown }
    EventAnnouncement { id: zenEvent; held: rate.held || rate.shown }
    NotificationPopup { held: zenEvent.held || zenEvent.shown }
}
