import Solvira.Core
import Solvira.Friends

AppScene {
    NotificationPopup {}
}
