import QtQuick
import QtQuick.Layouts
import Solvira.Onboarding
import Solvira.Ui

IntroScreen {
    picture: "onboarding/art/games"
    titlePhrase: "Onboarding/Jogos/Titulo"
    buttonName: "habilidadesContinuar"

    BodyText { phrase: "Onboarding/Jogos/Texto"; centered: true }
    GridLayout {
        columns: 2
        columnSpacing: 24
        rowSpacing: Theme.gapSmall

        Highlight { picture: "daily/art/skill-memoria"; phrase: "Habilidades/Memoria"; accent: Theme.memory }
        Highlight { picture: "daily/art/skill-atencao"; phrase: "Habilidades/Atencao"; accent: Theme.attention }
        Highlight { picture: "daily/art/skill-raciocinio"; phrase: "Habilidades/Raciocinio"; accent: Theme.reasoning }
        Highlight { picture: "daily/art/skill-velocidade"; phrase: "Habilidades/Velocidade"; accent: Theme.speed }
    }
}
