import Solvira.Core
import Solvira.Training

AppScene {
    NotificationPermission {}
    DesafioDiarioHost { showNotification: true }
    ReminderSettings { width: 984 }
}
