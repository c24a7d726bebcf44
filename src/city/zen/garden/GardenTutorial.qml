import QtQuick
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// The first visit: the resources, the starter gift, then cleaning and planting the first slot.
Item {
    id: tutorial

    property ZenSlot firstSlot
    property Item resources
    property bool menuOpen
    // The top bar's way back, left in reach while a line waits.
    property Item passage
    // Plays from the start as soon as it is made: the player asked for it again.
    property bool replay: false
    readonly property alias script: script
    readonly property alias speaking: chart.speaking

    objectName: "gardenTutorial"

    TutorialAreaZen { id: script; flowchartTutorial: chart; replay: tutorial.replay }
    ResourceScreenTut { id: gift; flowchartTutorial: chart }

    Flowchart {
        id: chart
        variables: ({ Onboarding: false, Presente: false, Pulou: false })

        Block {
            message: "StartTutorial"
            SetVariable { name: "Pulou"; value: false }
            Call { onRun: script.PosBaixo() }
            Say { phrase: "AreaZen/Tutorial/BoasVindas" }
            Call { onRun: script.EntendiBtn01() }
        }
        Block {
            message: "MostraIcones"
            Call { onRun: script.PosCima() }
            Say { phrase: "AreaZen/Tutorial/Recursos"; target: tutorial.resources }
            If {
                condition: chart.variables.Presente
                otherwise: [
                    Say { phrase: "AreaZen/Tutorial/Presente" },
                    Call { onRun: gift.showGift = true }
                ]

                Send { message: "MostraIcones2" }
            }
        }
        Block {
            message: "MostraIcones2"
            If { condition: !chart.variables.Pulou; Play { block: lesson } }
            Call { onRun: script.FinalizaOnboarding() }
        }
        Block {
            id: lesson
            If {
                condition: chart.variables.Onboarding && tutorial.firstSlot !== null && tutorial.firstSlot.modelData.littered
                Say { phrase: "AreaZen/Tutorial/Limpar"; target: tutorial.firstSlot; hold: true }
                Play { block: tapTheSlot }
            }
            If {
                condition: chart.variables.Onboarding && tutorial.firstSlot !== null && tutorial.firstSlot.modelData.empty
                Say { phrase: "AreaZen/Tutorial/Decorar"; target: tutorial.firstSlot; hold: true }
                Play { block: tapTheSlot }
            }
            Say { phrase: "AreaZen/Tutorial/Melhorar"; target: tutorial.firstSlot }
            Say { phrase: "AreaZen/Tutorial/Volte" }
        }
        Block {
            id: tapTheSlot
            Call { onRun: script.bgTut3 = true }
            WaitUntil { condition: !script.bgTut3 }
            Hush {}
            WaitUntil { condition: !tutorial.menuOpen }
            Call { onRun: admiring.visible = true }
            Wait { seconds: 1 }
            Call { onRun: admiring.visible = false }
        }
        // Skipping never costs the player the gift.
        Block {
            message: "PularTutorial"
            Hush {}
            SetVariable { name: "Pulou"; value: true }
            If {
                condition: chart.variables.Presente
                otherwise: Call { onRun: gift.showGift = true }

                Call { onRun: script.FinalizaOnboarding() }
            }
        }
        Block {
            message: "VoltarBtn"
            Hush {}
        }
    }

    InputBlocker { id: admiring; visible: false }
    Spotlight { target: chart.speaking ? chart.target : null; padding: 8; blocking: script.bgTut3 }
    PointingHand { target: script.bgTut3 ? tutorial.firstSlot : null }
    // Clear of the top bar when at the top, and of the counters when at the bottom, so that the way back stays in reach.
    DialogueBox { flowchart: chart; passage: tutorial.passage; atTop: script.dialogAtTop; edgeMargin: atTop ? 220 : 210; skippable: true; onSkipped: script.PularTutorial() }
    GiftScreen {
        shown: gift.showGift
        titlePhrase: "AreaZen/Presente/BoasVindas"
        opened: gift.showResource
        drops: gift.resourceIcons
        onPressed: gift.ClickInteraction()
    }
}
