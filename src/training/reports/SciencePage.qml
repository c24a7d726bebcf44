pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// What the four skills are for, and which games train them.
Page {
    titlePhrase: "Ciencia/Titulo"

    ScrollView {
        anchors.fill: parent

        Picture {
            Layout.alignment: Qt.AlignHCenter
            source: "reports/art/ciencia"
        }
        Card { BodyText { phrase: "Ciencia/Introducao" } }
        Repeater {
            model: 4

            Card {
                id: card

                required property int index

                SkillLook { id: skill; habilidade: card.index }
                SkillHeading { habilidade: card.index }
                BodyText { phrase: "Ciencia/" + skill.key }
            }
        }
        Card {
            color: Theme.rewardSoft

            BodyText { phrase: "Ciencia/Aviso" }
        }
    }
}
