import QtQuick
import Solvira.Training
import Solvira.Ui

// The switch of the daily mood question.
Toggle {
    objectName: "naoPerguntarToggle"
    phrase: "Arousal/Perguntar"
    checked: setting.naoPerguntarToggle
    onToggled: setting.NaoPerguntar(checked)

    MoodSetting { id: setting }
}
