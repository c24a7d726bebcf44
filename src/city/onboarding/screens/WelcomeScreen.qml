import QtQuick
import Solvira.Avatar
import Solvira.Onboarding
import Solvira.Ui

IntroScreen {
    picture: "onboarding/art/welcome"
    titlePhrase: "Onboarding/BoasVindas/Titulo"
    buttonName: "boasVindasContinuar"
    buttonPhrase: "Onboarding/BoasVindas/Botao"
    figures: [
        Avatar { x: 400 - width / 2; y: parent.height - height - 110; height: 540; preset: Avatar.Mercado; mood: Avatar.Happy; rightArm: 12; leftArm: 105; leftElbow: 55 },
        Avatar { x: 680 - width / 2; y: parent.height - height - 110; height: 560; preset: Avatar.Jardim; mood: Avatar.Happy }
    ]

    BodyText { phrase: "Onboarding/BoasVindas/Texto"; centered: true }
}
