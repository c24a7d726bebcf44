import QtQuick
import QtQuick.Layouts
import Solvira.Onboarding
import Solvira.Ui

IntroScreen {
    picture: "onboarding/art/challenge"
    titlePhrase: "Desafios/Titulo"
    buttonName: "desafiosDiaContinuar"
    buttonPhrase: "Onboarding/Desafio/Botao"

    BodyText { phrase: "Onboarding/Desafio/Texto"; centered: true }
    RowLayout {
        spacing: 24

        Highlight { picture: "training/art/game-gatinhos"; phrase: "Jogos/Nomes/Gatinhos"; accent: Theme.attention }
        Highlight { picture: "training/art/game-jardim"; phrase: "Jogos/Nomes/Jardim"; accent: Theme.reasoning }
    }
}
