pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Onboarding
import Solvira.Training
import Solvira.Ui

// "OnBoarding": the four introduction screens, or the two questions of the second start.
AppScene {
    id: root

    readonly property OnBoarding flow: host.flow
    readonly property int question: flow ? flow.pergunta : -1
    readonly property int screen: flow && question < 0 ? flow.telaAtual : -1

    function next(buttonName: string) {
        flow.eventoOnboardSelect(buttonName);
        flow.ProximaTela();
    }

    OnBoardingHost { id: host }
    DesafioDiarioHost {}

    Picture {
        anchors.fill: parent
        source: "ui/art/page"
        fillMode: Picture.Crop
    }
    Lazy {
        anchors.fill: parent
        active: root.screen === 0
        sourceComponent: WelcomeScreen { onProceed: root.next("1") }
    }
    Lazy {
        anchors.fill: parent
        active: root.screen === 1
        sourceComponent: SkillsScreen { onProceed: root.next("2") }
    }
    Lazy {
        anchors.fill: parent
        active: root.screen === 2
        sourceComponent: PrivacyScreen {
            onLinkRequested: root.flow.OpenPrivacyLink()
            onProceed: {
                root.flow.eventoOnboardSelect("3");
                root.flow.AcceptPrivacyPolicy();
                root.flow.IrParaMenu();
            }
        }
    }
    Lazy {
        anchors.fill: parent
        active: root.screen === 3
        sourceComponent: ChallengeScreen { onProceed: root.flow.IrParaGatinhos() }
    }
    Lazy {
        anchors.fill: parent
        active: root.question === 0
        sourceComponent: QuestionScreen {
            name: "motivo"
            titlePhrase: "Onboarding/Motivo/Titulo"
            answers: [
                { phrase: "Onboarding/Motivo/Mente", picture: "daily/art/skill-memoria" },
                { phrase: "Onboarding/Motivo/Diversao", picture: "hub/art/free-play" },
                { phrase: "Onboarding/Motivo/Relaxar", picture: "hub/art/extras" },
                { phrase: "Onboarding/Motivo/Indicacao", picture: "hub/art/family" },
                { phrase: "Onboarding/Motivo/Curiosidade", picture: "daily/art/skill-atencao" }
            ]
            onAnswered: selection => root.flow.PqBaixouContinue(selection)
        }
    }
    Lazy {
        anchors.fill: parent
        active: root.question === 1
        sourceComponent: QuestionScreen {
            name: "idade"
            titlePhrase: "Onboarding/Idade/Titulo"
            answers: [
                { phrase: "Onboarding/Idade/Ate17", picture: "onboarding/art/age-seedling" },
                { phrase: "Onboarding/Idade/De18", picture: "onboarding/art/age-sapling" },
                { phrase: "Onboarding/Idade/De30", picture: "onboarding/art/age-tree" },
                { phrase: "Onboarding/Idade/De50", picture: "onboarding/art/age-blossom" }
            ]
            onAnswered: selection => root.flow.FaixetariaContinue(selection)
        }
    }
}
