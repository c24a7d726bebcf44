import QtQuick
import Solvira.Training
import Solvira.Ui

// The kind word that answers the mood question, made only while it shows.
MessagePopup {
    required property Arousal arousal

    objectName: "moodMessage"
    shown: true
    picture: arousal.messagePicture
    text: arousal.mensagemTxt
    onDismissed: arousal.FecharPopup()
}
