import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The options panel's card for the daily reminder.
Card {
    NotificationSettings { id: settings }
    HeadingText { phrase: "Lembretes/Titulo" }
    Toggle {
        objectName: "reminderToggle"
        phrase: "Lembretes/Ativar"
        glyph: "notifications"
        checked: settings.toggle
        onToggled: settings.ToogleChanged(checked)
    }
    ColumnLayout {
        visible: settings.toggle
        spacing: 24

        RowLayout {
            spacing: Theme.gap

            TextField {
                objectName: "hNotif"
                phrase: "Lembretes/Hora"
                text: settings.hNotif
                maximumLength: 2
                inputMethodHints: Qt.ImhDigitsOnly
                onEdited: settings.hNotif = text
                onAccepted: settings.SaveHoursMinuts()
                onActiveFocusChanged: if (activeFocus) selectAll()
            }
            TextField {
                objectName: "mNotif"
                phrase: "Lembretes/Minuto"
                text: settings.mNotif
                maximumLength: 2
                inputMethodHints: Qt.ImhDigitsOnly
                onEdited: settings.mNotif = text
                onAccepted: settings.SaveHoursMinuts()
                onActiveFocusChanged: if (activeFocus) selectAll()
            }
        }
        BodyText {
            text: settings.refused ? Tr.text("Lembretes/Invalido") : Tr.text("Lembretes/Horario").arg(settings.savedTime)
            color: settings.refused ? Theme.danger : Theme.ink
        }
        SecondaryButton {
            objectName: "saveReminder"
            phrase: "Lembretes/Salvar"
            glyph: "alarm_on"
            compact: true
            onClicked: settings.SaveHoursMinuts()
        }
    }
}
