pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Avatar
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

AppScene {
    id: scene

    component FigurePart: TapArea {
        id: part

        property alias bodyPart: tinter.bodyPart

        x: (parent.width - width) / 2
        onClicked: tinter.checkCollision(Qt.point(pressX, pressY))

        ChangeSpriteColor { id: tinter; avatar: creation; picker: ring.picker }
    }
    component FixedColors: SwatchRow {
        id: row

        property alias bodyPart: buttons.body_parts

        width: scene.width
        swatches: buttons.swatches
        currentIndex: buttons.selectionObj
        onActivated: index => buttons.chooseColor(index)

        ColorPickButton { id: buttons }
    }

    AvatarManager { id: creation }
    TrocarCorSprite { avatar: creation }
    TrocarCabeloButton { id: nextStyle; avatar: creation }
    ColorUI { id: hairSwatch; avatar: creation; bodyPart: AvatarManager.CABELO }
    CharacterReadyButton { id: ready; avatar: creation }
    HelpScript { id: help }
    TutorialCriacao { id: steps; tutorial: flowchart; helpButton: help }
    ZorvelaTextComponent { id: readyText; classToCall: "characterCreation"; propertyToCall: "btn_pronto" }

    Flowchart {
        id: flowchart
        variables: ({ TutCustomization: 0 })

        Block {
            message: "Start"
            If { condition: flowchart.variables.TutCustomization !== 0; Stop {} }
            Call { onRun: { steps.toggleBtns(false); steps.enableHelp(false); } }
            Call { onRun: { steps.disableConfirmar(); steps.disableCancelar(); } }
            Call { onRun: steps.placeIndicador(0, pager, PointingHand.Point) }
            Say { phrase: "Avatar/Criacao/Tutorial/Cabelo" }
            Call { onRun: steps.placeIndicador(0, hairColors, PointingHand.Point) }
            Call { onRun: steps.placeIndicador(1, skinColors, PointingHand.Point) }
            Say { phrase: "Avatar/Criacao/Tutorial/Cores"; target: hairColors }
            Call { onRun: { steps.enableIndicador(false, false); steps.enableConfirmar(); } }
            Call { onRun: steps.placeIndicador(0, done, PointingHand.Point) }
            Say { phrase: "Avatar/Criacao/Tutorial/Pronto"; target: done }
            Call { onRun: steps.finish() }
        }
        Block {
            message: "PularTutorial"
            Call { onRun: steps.finish() }
        }
    }

    DressingRoom { id: room; floorY: pager.y - Theme.gap; closeUp: true }
    AvatarFigure {
        id: figure
        y: room.floorY - height
        width: scene.width
        height: Math.min(room.floorY - bar.height, 900)
        framing: AvatarFigure.UpperBody
        facing: creation.view === AvatarManager.SIDE ? AvatarFigure.Right : AvatarFigure.Front
        outfit: creation.outfit

        FigurePart {
            id: hairArea
            objectName: "figuraCabelo"
            width: figure.height * 0.36
            height: Math.max(Theme.touchSize, figure.height * 0.27)
            label: Tr.text("Avatar/CorCabelo")
            bodyPart: AvatarManager.CABELO
        }
        FigurePart {
            objectName: "figuraPele"
            y: hairArea.height
            width: hairArea.width
            height: hairArea.height
            label: Tr.text("Avatar/CorPele")
            bodyPart: AvatarManager.PELE
        }
    }
    TopBar {
        id: bar
        titlePhrase: "Avatar/Titulo"
        plated: true
        canGoBack: steps.cancelar
        onBack: ready.cancel()

        HelpButton { script: help }
    }
    BackHandler { onBack: steps.cancelar ? ready.cancel() : steps.clickSkipTutorial() }
    IconButton {
        objectName: "trocarCabelo"
        x: scene.width - width - Theme.gap
        y: room.floorY - height - Theme.gap
        glyph: "autorenew"
        phrase: "Avatar/Criacao/Proximo"
        onClicked: nextStyle.trocaCabelo()

        Rectangle { x: -20; y: -20; width: 64; height: 64; radius: 32; color: hairSwatch.color; border { color: Theme.card; width: 5 } }
    }
    HairPager {
        id: pager
        y: hairColors.y - height - Theme.gapSmall
        width: scene.width
        avatar: creation
        arrowsEnabled: steps.setas
    }
    FixedColors {
        id: hairColors
        objectName: "corCabelo"
        y: skinColors.y - height
        titlePhrase: "Avatar/CorCabelo"
        bodyPart: AvatarManager.CABELO
    }
    FixedColors {
        id: skinColors
        objectName: "corPele"
        y: done.y - height - Theme.gapSmall
        titlePhrase: "Avatar/CorPele"
        bodyPart: AvatarManager.PELE
    }
    PrimaryButton {
        id: done
        objectName: "confirmar"
        x: Theme.margin
        y: scene.height - height - Theme.gap
        width: scene.width - 2 * x
        enabled: steps.confirmar
        glyph: "check"
        text: readyText.text
        onClicked: ready.click()
    }
    ColorRing { id: ring }

    DialogueBox {
        flowchart: flowchart
        edgeMargin: flowchart.target ? scene.height - flowchart.target.y + Theme.gapSmall : Theme.gapSmall
        skippable: true
        onSkipped: steps.clickSkipTutorial()
    }
    PointingHand { target: steps.indicador01Ativo ? steps.indicador01 : null; gesture: steps.action01 }
    PointingHand { target: steps.indicador02Ativo ? steps.indicador02 : null; gesture: steps.action02 }
    // Made when it is first asked for.
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ + 1
        active: help._helpon
        sourceComponent: HelpOverlay {
            script: help
            titlePhrase: "Acoes/Ajuda"
            phrase: "Avatar/Criacao/Ajuda"

            SecondaryButton { objectName: "reverTutorial"; phrase: "Avatar/Criacao/Rever"; onClicked: steps.rewatchTutorial() }
        }
    }
}
