import Solvira.Engine
import Solvira.Tree

// From the player's own record to the first relative, the edit form and the canvas's buttons.
// A step that the player backs out of is offered again.
Flowchart {
    id: chart

    required property ArvoreClass arvore
    required property TutorialArvoreHandler handler
    // Null while it is closed.
    required property PersonPanel panel
    required property TreeIconBar icons
    readonly property bool browsing: arvore.form === ArvoreClass.NoForm
    readonly property bool hasRelatives: arvore.clones.length > 1

    objectName: "TutorialArvore"
    variables: ({ edited: false })

    Block {
        message: "StartTutorial"
        WaitUntil { condition: chart.arvore.form === ArvoreClass.PlayerForm }
        Say { phrase: "Arvore/Tutorial/BoasVindas" }
        Say { phrase: "Arvore/Tutorial/Voce" }
    }
    Block {
        message: "PularTutorial"
        Call { onRun: chart.handler.finish() }
    }
    Block {
        message: "PlayerCreated"
        Call { onRun: chart.handler.lockAll() }
        Call { onRun: chart.arvore.localizarPrimeiraPessoa() }
        Call { onRun: chart.handler.placeIndicador() }
        Say { phrase: "Arvore/Tutorial/SuaMaca"; hold: true }
    }
    Block {
        message: "ClickOnPlayer"
        Call { onRun: chart.handler.lockAll() }
        WaitUntil { condition: chart.arvore._buttonsVisible }
        If {
            // Whoever watches again need not add anyone.
            condition: chart.hasRelatives
            Say { phrase: "Arvore/Tutorial/Painel" }
            Send { message: "ShowButtons" }
            Stop {}
        }
        Call { onRun: chart.handler.canAddFamiliar = true }
        Call { onRun: chart.handler.placeIndicatorObject(chart.panel.paisBtn) }
        Say { phrase: "Arvore/Tutorial/Adicionar"; hold: true }
        WaitUntil { condition: !chart.arvore._buttonsVisible && chart.browsing }
        If { condition: !chart.hasRelatives; Send { message: "PlayerCreated" } }
    }
    Block {
        message: "CreateFamiliar"
        Say { phrase: "Arvore/Tutorial/Parente" }
    }
    Block {
        message: "LastTutorial"
        Call { onRun: chart.handler.lockAll() }
        Call { onRun: chart.handler.placeIndicadorFamiliar() }
        Say { phrase: "Arvore/Tutorial/Cresceu"; hold: true }
    }
    Block {
        message: "IndicatorOnFamiliar"
        SetVariable { name: "edited"; value: false }
        Call { onRun: chart.handler.lockAll() }
        WaitUntil { condition: chart.arvore._buttonsVisible }
        Call { onRun: chart.handler.canEditFamiliar = true }
        Call { onRun: chart.handler.placeIndicatorObject(chart.panel.editBtn) }
        Say { phrase: "Arvore/Tutorial/Editar"; hold: true }
        WaitUntil { condition: !chart.arvore._buttonsVisible && chart.browsing }
        Send { message: chart.variables.edited ? "ShowButtons" : "LastTutorial" }
    }
    Block {
        message: "EditFamiliar"
        SetVariable { name: "edited"; value: true }
        Say { phrase: "Arvore/Tutorial/Ficha" }
    }
    Block {
        message: "ShowButtons"
        Call { onRun: chart.handler.lockAll() }
        Call { onRun: chart.arvore.sumirBotoes() }
        Call { onRun: chart.handler.placeIndicatorObject(chart.icons.zoomInButton) }
        Say { phrase: "Arvore/Tutorial/Aproximar"; hold: true }
    }
    Block {
        message: "ZoomInClicked"
        Call { onRun: chart.handler.placeIndicatorObject(chart.icons.zoomOutButton) }
        Say { phrase: "Arvore/Tutorial/Afastar"; hold: true }
    }
    Block {
        message: "ZoomOutClicked"
        Call { onRun: chart.handler.placeIndicatorObject(chart.icons.centreButton) }
        Say { phrase: "Arvore/Tutorial/Centro"; hold: true }
    }
    Block {
        message: "CentralizeClicked"
        Call { onRun: chart.handler.lockAll() }
        Say { phrase: "Arvore/Tutorial/Fim" }
        Call { onRun: chart.handler.finish() }
    }
}
