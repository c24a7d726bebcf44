pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// Every widget of the kit in use. What the controls report is kept in the properties below, for the tests.
Scene {
    id: gallery
    objectName: "gallery"

    property int section: 0
    property int clicks: 0
    property int backs: 0
    property int coins: 120
    property string popup
    property list<string> shopping: ["Pão francês", "Café", "Goiabada", "Queijo de Minas"]
    property string lastMove

    function move(from: int, to: int) {
        const order = Array.from(shopping);
        order.splice(to, 0, order.splice(from, 1)[0]);
        shopping = order;
        lastMove = from + ">" + to;
    }

    Page {
        id: page
        objectName: "page"
        title: "Galeria"
        onBack: gallery.backs++
        trailing: CoinCounter { objectName: "coins"; coins: gallery.coins }
        actions: Tabs {
            objectName: "sections"
            options: ["Botões", "Campos", "Listas", "Prêmios"]
            currentIndex: gallery.section
            onActivated: index => gallery.section = index
        }

        ScrollView {
            objectName: "buttons"
            anchors.fill: parent
            visible: gallery.section === 0

            PrimaryButton { id: play; objectName: "play"; phrase: "Acoes/Jogar"; glyph: "play_arrow"; onClicked: gallery.clicks++ }
            RowLayout {
                spacing: Theme.gap

                SecondaryButton { objectName: "ask"; text: "Perguntar"; compact: true; onClicked: gallery.popup = "confirm" }
                DangerButton { objectName: "tell"; phrase: "Acoes/Excluir"; glyph: "delete"; compact: true; onClicked: gallery.popup = "message" }
            }
            RowLayout {
                spacing: Theme.gap

                RewardButton { objectName: "buy"; text: "Dica: 20"; picture: "ui/art/coin"; compact: true; onClicked: gallery.coins -= 20 }
                PrimaryButton { objectName: "disabled"; phrase: "Acoes/Salvar"; compact: true; enabled: false }
            }
            RowLayout {
                spacing: Theme.gap

                IconButton { objectName: "help"; glyph: "help"; phrase: "Acoes/Ajuda"; onClicked: tutorial.send("Help") }
                IconButton { objectName: "notify"; glyph: "share"; phrase: "Acoes/Compartilhar"; filled: true; onClicked: toast.show("Código copiado!") }
                TapArea {
                    objectName: "gift"
                    label: "Presente"
                    silent: true
                    onClicked: gallery.clicks++

                    Picture { anchors.fill: parent; source: "ui/art/gift" }
                }
            }
            RowLayout {
                spacing: Theme.gap

                ChoiceButton { Layout.preferredWidth: 1; text: "Presente"; picture: "ui/art/gift"; selected: true }
                ChoiceButton { Layout.preferredWidth: 1; text: "Cesta"; picture: "ui/art/empty" }
                ChoiceButton { Layout.preferredWidth: 1; text: "Jardim"; picture: "ui/art/logo"; locked: true }
            }
            ChoiceButton { text: "Alegria"; detail: "É a resposta certa"; picture: "ui/art/guide"; horizontal: true; verdict: ChoiceButton.Right }
            ChoiceButton { text: "Tristeza"; verdict: ChoiceButton.Wrong }
            SecondaryButton { objectName: "wordy"; glyph: "mail"; text: "Um rótulo tão comprido que precisa de três linhas inteiras para caber no botão" }
        }
        ScrollView {
            anchors.fill: parent
            visible: gallery.section === 1

            Card {
                spacing: 0

                Toggle { objectName: "music"; text: "Música"; glyph: "music_note"; checked: true }
                Toggle { text: "Narração"; glyph: "record_voice_over" }
                Slider { objectName: "volume"; text: "Volume"; glyph: "volume_up"; value: 0.5; valueText: Math.round(100 * value) + "%" }
            }
            Dropdown {
                objectName: "kinship"
                text: "Parentesco"
                options: ["Avó", "Irmão", "Neta"]
                onActivated: index => currentIndex = index
            }
            TextField { objectName: "password"; label: "Senha"; password: true; placeholder: "Digite a senha"; error: length < 6 ? "Use pelo menos 6 letras." : "" }
            CheckBox { objectName: "terms"; text: "Li e aceito os termos"; checked: true }
        }
        ScrollView {
            anchors.fill: parent
            visible: gallery.section === 2

            ReorderableList { objectName: "shopping"; options: gallery.shopping; numbered: true; onMoved: (from, to) => gallery.move(from, to) }
            EmptyState { picture: "ui/art/offline"; titlePhrase: "Ui/SemInternet"; phrase: "Ui/SemInternetTexto" }
        }
        ScrollView {
            anchors.fill: parent
            visible: gallery.section === 3

            Card {
                TitleText { text: "Ótimo, Ângela! Você é ágil e está de PARABÉNS" }
                Stars { Layout.alignment: Qt.AlignHCenter; count: 2; size: 180; animated: true }
                CaptionText { text: "Memória" }
                ProgressBar { value: 0.6; accent: Theme.memory }
            }
            RowLayout {
                spacing: Theme.gap

                ProgressRing {
                    objectName: "ring"
                    value: 0.75

                    HeadingText { anchors.centerIn: parent; text: "3/4" }
                }
                Photo { objectName: "photo"; Layout.preferredWidth: 240; Layout.preferredHeight: 240 }
                Plate { text: "Nível 12"; picture: "ui/art/star-full" }
            }
            PrimaryButton { objectName: "celebrate"; text: "Comemorar"; onClicked: confetti.play() }
        }
    }

    Picture {
        objectName: "sticker"
        x: 800
        y: 800
        width: 144
        visible: gallery.section === 0
        source: "ui/art/star-full"

        DragHandler {}
        TapHandler { onTapped: gallery.clicks++ }
    }

    Flowchart {
        id: tutorial

        Block {
            message: "Help"

            Say { text: "Olá! Que bom ver você por aqui. Toque em Jogar para começarmos o treino de hoje."; target: play }
        }
    }
    Spotlight { objectName: "spotlight"; target: tutorial.target; blocking: true }
    PointingHand { target: tutorial.target }
    DialogueBox { flowchart: tutorial; passage: page.backButton; skippable: true; onSkipped: tutorial.stopAllBlocks() }
    Burst { id: confetti; anchors.fill: parent; kind: Burst.Confetti }
    Toast { id: toast }
    ConfirmPopup {
        objectName: "confirm"
        shown: gallery.popup === "confirm"
        picture: "ui/art/gift"
        title: "Abrir o presente?"
        text: "Você ganhou um presente por treinar três dias seguidos."
        onAccepted: gallery.popup = "message"
        onDismissed: gallery.popup = ""
    }
    MessagePopup {
        objectName: "message"
        shown: gallery.popup === "message"
        title: "Um texto comprido"
        lazyContent: BodyText { objectName: "longText"; text: "Treinar um pouco todos os dias faz bem para a memória. ".repeat(16) }
        onDismissed: gallery.popup = ""
    }
}
