import QtQuick
import Solvira.Engine
import Solvira.Ui

// An emblem whose content the test changes, beside buttons to press.
Scene {
    objectName: "emblems"

    property string picture: "ui/art/lock"
    property string glyph

    Emblem {
        objectName: "emblem"
        x: 100
        y: 100
        picture: parent.picture
        glyph: parent.glyph
        size: 120
        color: Theme.danger
    }
    Column {
        x: 100
        y: 400
        width: 600
        spacing: 40

        PrimaryButton { objectName: "press"; text: "Jogar" }
        PrimaryButton { objectName: "off"; text: "Salvar"; enabled: false }
        SecondaryButton { objectName: "outlined"; text: "Voltar" }
    }
}
