import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Ui

// The short choice of sex and skin tone, as the content of a popup.
ColumnLayout {
    spacing: Theme.gap

    CharacterOptions { id: sex }
    CharacterOptions_Color { id: tone }

    AvatarHead { Layout.alignment: Qt.AlignHCenter; size: 360 }
    RowLayout {
        spacing: Theme.gap

        ChoiceButton {
            objectName: "escolherHomem"
            Layout.preferredWidth: 1
            phrase: "Avatar/Homem"
            selected: sex.outlineMasc
            onClicked: sex.EscolherHomem()
        }
        ChoiceButton {
            objectName: "escolherMulher"
            Layout.preferredWidth: 1
            phrase: "Avatar/Mulher"
            selected: sex.outlineFem
            onClicked: sex.EscolherMulher()
        }
    }
    SwatchRow {
        objectName: "escolherPele"
        titlePhrase: "Avatar/CorPele"
        swatches: tone.cores
        currentIndex: tone.outline
        onActivated: index => tone.escolher(index)
    }
}
