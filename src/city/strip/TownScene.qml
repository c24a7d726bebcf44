pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Core
import Solvira.Engine
import Solvira.Strip
import Solvira.Training
import Solvira.Ui

AppScene {
    id: root

    readonly property list<Place> places: [house, kittens, race, garden, exercises, market, cafeteria, tree]
    readonly property Place here: places[canvas.parteDaCasa + 1]
    property bool helping: false

    component TownPlace: Place {
        strip: canvas
        night: daylight.noite
        christmas: season.natal
        interactive: tour.interactive && walk.buttons && !canvas.walking
        button.flowchart: tours
    }
    component GamePlace: TownPlace {
        button.bloqueavel: true
        button.desbloqueado: freePlay.unlocked
        button.desbloquearObj: freePlay.handler
    }

    music: "strip/sound/town"

    BotoesCanvas { id: canvas }
    CidadeTutorial { id: tour; flowchartTutorial: tours; cenarioCidade: canvas }
    CasaTutorialHelper { id: walk; tutorial: tours; botoesMovimento: canvas }
    TownTours { id: tours; strip: canvas; tour: tour; walk: walk; leftArrow: left; rightArrow: right; enterButton: enter }
    DiaNoite_Control { id: daylight }
    RemoteConfigFirebase { id: remote }
    CenarioEventos { id: season; remoteConfig: remote }
    CameraZoomIn { id: zoom; maxTimer: 2.2 }
    Bonsai_script { id: bonsai; numeroParentes: 10 }
    CasaGatinhoAnim { id: litter; dificuldadeGato: 7 }

    Picture {
        anchors.fill: parent
        source: daylight.noite ? "strip/art/sky-night" : "strip/art/sky-day"
        fillMode: Picture.Crop
        alignY: 1
    }
    Item {
        id: street
        y: root.height - height - 330
        width: root.width
        height: 1300
        transform: Translate {
            y: zoom.zoomIN ? 0 : 40

            Behavior on y { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
        }

        TownPlace { id: house; name: "Casa"; number: -1; button.nextLevel: "Casa 3" }
        TownPlace {
            id: kittens
            name: "Gatinhos"
            number: 0
            interactive: tour.interactive && walk.gatinhos && !canvas.walking
            button.nextLevel: "DescricaoGatinhos"
            onEntered: walk.clickGato()

            Picture { source: "strip/art/kittens-" + litter.level }
        }
        GamePlace { id: race; name: "Corrida"; number: 1; button.nextLevel: "DescricaoCorrida" }
        GamePlace { id: garden; name: "Jardim"; number: 2; button.nextLevel: "DescricaoSokogarden" }
        TownPlace {
            id: exercises
            name: "Exercicios"
            number: 3
            button { nextLevel: "Seleciona_Exercicios"; bloqueavel: true; desbloqueado: extras.unlocked; desbloquearObj: extras.handler }
        }
        GamePlace { id: market; name: "Mercado"; number: 4; button.nextLevel: "DescricaoMercado" }
        TownPlace { id: cafeteria; name: "Cafeteria"; number: 5; button { nextLevel: "Cafeteria"; offline: offline.script } }
        TownPlace {
            id: tree
            name: "Arvore"
            number: 6
            button.nextLevel: "DescricaoArvore"

            Picture { x: 660; y: 700; source: "strip/art/bonsai-" + bonsai.sprite }
        }
        Avatar {
            x: 140
            y: 630
            height: 450
            visible: tour.player
            preset: Avatar.Player
            pose: canvas.walking ? Avatar.Walk : Avatar.Stand
            facing: !canvas.walking ? Avatar.Front : canvas.viradoPEsquerda ? Avatar.Left : Avatar.Right
            speed: 1.6
        }
    }
    Rectangle { anchors.fill: parent; visible: daylight.noite; color: Theme.ink; opacity: 0.22 }

    TopBar {
        id: bar
        titlePhrase: "Cidade/" + root.here.name + "/Nome"
        plated: true
        onBack: root.go("Home")

        // Places are bought with coins, so the town shows how many there are.
        Wallet {}
        IconButton {
            objectName: "helpButton"
            enabled: !tours.speaking && walk.buttons
            glyph: "help"
            phrase: "Acoes/Ajuda"
            onClicked: root.helping = true
        }
    }
    BackHandler { onBack: root.go("Home") }
    Surface {
        y: root.height - 500
        width: root.width
        height: 560
        radius: Theme.radiusLarge
        color: Theme.paper

        ColumnLayout {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            visible: tour.painelNavegacao
            spacing: Theme.gap

            PrimaryButton {
                id: enter
                objectName: "enterButton"
                enabled: root.here.interactive
                text: root.here.button.bloqueadoObj ? Tr.text("Cidade/DesbloquearPor").arg(root.here.button.price) : Tr.text("Cidade/" + root.here.name + "/Entrar")
                glyph: root.here.button.bloqueadoObj ? "lock" : ""
                onClicked: root.here.enter()
            }
            RowLayout {
                enabled: tour.interactive
                spacing: 24

                IconButton {
                    id: left
                    objectName: "Esquerda"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 176
                    enabled: canvas.botaoEsquerda
                    glyph: "arrow_back"
                    phrase: "Cidade/Esquerda"
                    onClicked: canvas.MoveRight()
                }
                IconButton {
                    id: challenge
                    objectName: "DesafioDiarioIcon"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 176
                    enabled: walk.buttons
                    picture: "ui/art/star-full"
                    phrase: "Cidade/Desafio"
                    onClicked: canvas.openChallenges()
                }
                IconButton {
                    id: right
                    objectName: "Direita"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 176
                    enabled: canvas.botaoDireita
                    glyph: "arrow_forward"
                    phrase: "Cidade/Direita"
                    onClicked: canvas.MoveLeft()
                }
            }
        }
    }

    DialogueBox { flowchart: tours; passage: bar.backButton; atTop: tour.painelNavegacao; edgeMargin: atTop ? 200 : Theme.margin; skippable: true; onSkipped: tours.skip() }
    PointingHand { target: [tours.target, kittens.door, right, challenge][tour.indicador] }
    PointingHand { target: tour.indicador === CidadeTutorial.AtArrows ? left : null }
    OfflineNotice { id: offline }
    AreaSale { id: freePlay; name: "freePlaySale"; titlePhrase: "Hub/Slots/JogoLivre/Titulo"; phrase: "Cidade/VendaJogos"; onSold: unlocked.show(Tr.text("Cidade/Desbloqueado")) }
    AreaSale {
        id: extras
        name: "extrasSale"
        onSold: unlocked.show(Tr.text("Cidade/Desbloqueado"))
        area: AreaLock.AtividadesExtras
        titlePhrase: "Hub/Slots/AtividadesExtras/Titulo"
        phrase: "Cidade/VendaExercicios"
    }
    // Above the panel of buttons, which it must not hide.
    Toast { id: unlocked; objectName: "unlockedToast"; y: root.height - 500 - height - Theme.gap }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: root.helping
        sourceComponent: ModalPopup {
            shown: root.helping
            titlePhrase: "Acoes/Ajuda"
            picture: "ui/art/guide"
            onDismissed: root.helping = false
            buttons: [
                PrimaryButton {
                    objectName: "tourButton"
                    phrase: "Cidade/Ajuda/Conhecer"
                    onClicked: {
                        root.helping = false;
                        tour.ReverTutorial();
                    }
                },
                SecondaryButton {
                    objectName: "practiceButton"
                    phrase: "Cidade/Ajuda/Praticar"
                    onClicked: {
                        root.helping = false;
                        walk.rewatchTutorial();
                    }
                },
                SecondaryButton { objectName: "closeHelpButton"; phrase: "Acoes/Fechar"; compact: true; onClicked: root.helping = false }
            ]

            BodyText { phrase: "Cidade/Ajuda/Texto"; centered: true }
        }
    }
}
