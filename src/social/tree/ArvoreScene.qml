pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Tree
import Solvira.Ui

// The family tree: the canvas, the controls below it, and the forms over both.
ActivityScene {
    id: scene

    readonly property alias controller: arvore
    readonly property bool browsing: arvore.form === ArvoreClass.NoForm
    property bool askingQuiz: false

    music: "tree/sound/album"
    effects: ["core/sound/popup", "core/sound/back", "tree/sound/added", "tree/sound/removed"]
    helpPhrases: ["Arvore/Ajuda/Tocar", "Arvore/Ajuda/Editar", "Arvore/Ajuda/Arrastar"]
    helpPicture: "tree/art/family"
    canRestart: false
    pauseTitlePhrase: "Pausa/EmPausa"
    quitPhrase: "Arvore/Sair"
    // Not hidden, which would stop its buttons halfway through sliding in.
    topBar.enabled: browsing && !tutorial.speaking
    topBar.opacity: topBar.enabled ? 1 : 0
    // Paused, the pause button grows into a wider "Continue" and the menu names itself.
    barContent: [
        Plate {
            visible: !quiz.available && !scene.pause._pause
            phrase: "Arvore/Titulo"
        },
        RewardButton {
            objectName: "quizButton"
            visible: quiz.available && !scene.pause._pause
            enabled: !guide.locked && !quiz.uploading
            phrase: quiz.uploading ? "Arvore/Quiz/Enviando" : "Arvore/Quiz/Botao"
            compact: true
            onClicked: scene.askingQuiz = true
        }
    ]
    pauseButtons: SecondaryButton {
        objectName: "replayTutorialButton"
        phrase: "Descricao/ReverTutorial"
        glyph: "school"
        onClicked: {
            scene.pause.resume();
            guide.RewatchTutorial();
        }
    }

    TreeLanguage { order: -2 }
    TutorialArvoreHandler {
        id: guide
        order: -1
        flowchart: tutorial
        dragScript: pan
        familyContainer: canvas.familyContainer
    }
    ArvoreClass {
        id: arvore
        draft: PersonDraft { onPhotoRefused: warnings.mostraTexto(Tr.text("Arvore/Avisos/Foto")) }
        df: pan
        tutorial: tutorial
        cardSize: canvas.cardSize
    }
    ButtonsArvore { id: relations }
    Drag_Family {
        id: pan
        viewSize: Qt.size(canvas.width, canvas.height)
        freeArea: Qt.rect(0, scene.topBar.height, canvas.width, icons.y - scene.topBar.height - Theme.gapSmall)
    }
    QuizBotao { id: quiz }
    AvisosArvore { id: warnings; flowchart: warningChart }
    Flowchart {
        id: warningChart
        variables: ({ mensagem: "" })

        Block {
            message: "InputInvalido"
            Say { text: warningChart.variables.mensagem }
        }
    }
    TutorialArvore {
        id: tutorial
        arvore: arvore
        handler: guide
        panel: panel.item as PersonPanel
        icons: icons
    }

    FamilyCanvas {
        id: canvas
        anchors.fill: parent
        visible: scene.browsing
        arvore: arvore
        pan: pan
        handler: guide
        familyShown: !scene.pause._pause
    }
    TreeIconBar {
        id: icons
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.height - height - Theme.gap
        visible: scene.browsing && !arvore._buttonsVisible
        arvore: arvore
        pan: pan
        handler: guide
        onLeave: scene.go(scene.quitScene)
    }
    // Made each time it opens, so that the scene starts sooner.
    Lazy {
        id: panel
        x: Theme.gap
        y: scene.height - height - Theme.gap
        width: scene.width - 2 * Theme.gap
        active: arvore._buttonsVisible
        sourceComponent: PersonPanel {
            buttons: relations
            handler: guide
        }
    }
    Lazy {
        anchors.fill: parent
        active: !scene.browsing
        sourceComponent: PersonForm {
            arvore: scene.controller
            onLeave: scene.go(scene.quitScene)
        }
    }

    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: scene.askingQuiz
        sourceComponent: ConfirmPopup {
            objectName: "quizPopup"
            shown: true
            titlePhrase: "Arvore/Quiz/Botao"
            phrase: "Arvore/Quiz/Aviso"
            acceptPhrase: "Arvore/Quiz/Enviar"
            rejectPhrase: "Acoes/AgoraNao"
            onDismissed: scene.askingQuiz = false
            onAccepted: {
                scene.askingQuiz = false;
                quiz.openQuiz();
            }
        }
    }
    DialogueBox {
        flowchart: tutorial
        visible: tutorial.speaking && !scene.pause._pause
        atTop: scene.browsing
        edgeMargin: 20
        skippable: true
        onSkipped: guide.clickSkipTutorial()
    }
    PointingHand { target: scene.pause._pause || !scene.browsing ? null : guide.indicatorUI }
    DialogueBox { flowchart: warningChart }
}
