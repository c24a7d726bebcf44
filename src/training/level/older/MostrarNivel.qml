pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// The three tier buttons of the earlier selectors; a tier opens once enough levels have been passed.
ColumnLayout {
    id: tiers

    property int fasesPassadas: 0
    property int faseMedio: 12
    property int faseDificil: 24

    signal chosen(int tier)

    spacing: 24

    Repeater {
        model: ["Facil", "Medio", "Dificil"]

        ChoiceButton {
            required property int index
            required property string modelData

            objectName: "tier_" + index
            phrase: "Jogos/Dificuldade/" + modelData
            enabled: index === 0 || tiers.fasesPassadas >= (index === 1 ? tiers.faseMedio : tiers.faseDificil)
            locked: !enabled
            onClicked: tiers.chosen(index)
        }
    }
}
