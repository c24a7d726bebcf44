import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// The links to the makers, the way out of the app, and its version.
Card {
    id: section

    ButtonsFunctions { id: functions }
    PrintVersion { id: version }
    HeadingText { phrase: "Opcoes/Sobre" }
    SecondaryButton { objectName: "contactLink"; phrase: "Opcoes/FaleConosco"; glyph: "mail"; compact: true; onClicked: functions.feedBack() }
    SecondaryButton { objectName: "privacyLink"; phrase: "Opcoes/Privacidade"; glyph: "lock"; compact: true; onClicked: functions.PrivacyPolicy() }
    GridLayout {
        columns: 2
        columnSpacing: section.spacing
        rowSpacing: section.spacing

        PageLink { objectName: "instagramLink"; text: "Instagram"; glyph: "photo_camera"; onClicked: functions.Instagram() }
        PageLink { objectName: "facebookLink"; text: "Facebook"; glyph: "thumb_up"; onClicked: functions.Facebook() }
        PageLink { objectName: "linkedinLink"; text: "LinkedIn"; glyph: "work"; onClicked: functions.LinkedIn() }
        PageLink { objectName: "youtubeLink"; text: "YouTube"; glyph: "ondemand_video"; onClicked: functions.Youtube() }
    }
    SecondaryButton { objectName: "quitAppButton"; phrase: "Opcoes/FecharApp"; glyph: "power_settings_new"; compact: true; onClicked: question.shown = true }
    CaptionText { objectName: "versionText"; text: version.text; centered: true }
    Item {
        ConfirmPopup {
            id: question
            objectName: "quitAppPopup"
            parent: shown ? ItemTree.sceneOf(section) : null
            picture: "core/art/goodbye"
            titlePhrase: "Opcoes/FecharAppTitulo"
            phrase: "Opcoes/FecharAppPergunta"
            acceptPhrase: "Opcoes/FecharAppSim"
            rejectPhrase: "Opcoes/FecharAppNao"
            onAccepted: functions.quitGame()
            onDismissed: shown = false
        }
    }

    component PageLink: IconButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
}
