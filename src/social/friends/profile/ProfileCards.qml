import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Friends
import Solvira.Ui

// Without a profile, the card that creates it; with one, the player's code and the field for a friend's.
ColumnLayout {
    id: cards

    required property MeuPerfil profile
    readonly property bool hasCode: profile.codigoAmigoText !== ""
    readonly property alias codeCard: codeCard
    readonly property alias addCard: addCard

    spacing: 24

    Connections {
        function onCodeSpent() {
            friendCode.text = "";
        }

        target: cards.profile
    }
    ShareButton { id: share }

    Spinner { Layout.alignment: Qt.AlignHCenter; visible: !cards.profile.known }
    Card {
        visible: cards.profile.known && !cards.hasCode

        HeadingText { phrase: "Cafeteria/CriarTitulo" }
        TextField { id: name; objectName: "nameField"; phrase: "Cafeteria/SeuNome"; maximumLength: 16; onAccepted: create.clicked() }
        CaptionText { phrase: "Cafeteria/DicaNome" }
        PrimaryButton {
            id: create
            objectName: "createButton"
            enabled: !cards.profile.busy
            phrase: "Cafeteria/Criar"
            onClicked: cards.profile.criarNovoPerfil(name.text)
        }
    }
    Card {
        id: codeCard
        visible: cards.hasCode
        spacing: Theme.gapSmall

        BodyText { phrase: "Cafeteria/SeuCodigo"; centered: true }
        TitleText { objectName: "codigoAmigoText"; text: cards.profile.codigoAmigoText; color: Theme.primary; wrapMode: Text.WrapAnywhere }
        SecondaryButton {
            objectName: "shareCodeButton"
            phrase: "Acoes/Compartilhar"
            glyph: "share"
            compact: true
            onClicked: share.ClickShareByContext("Friend")
        }
    }
    Card {
        id: addCard
        visible: cards.hasCode
        spacing: 24

        BodyText { objectName: "limiteExcedido"; visible: !friendCode.visible; phrase: "Cafeteria/Limite"; centered: true }
        TextField {
            id: friendCode
            objectName: "codeField"
            visible: !cards.profile.amigoLista.limiteExcedido
            phrase: "Cafeteria/CodigoAmigo"
            maximumLength: 30
            onAccepted: add.clicked()
        }
        SecondaryButton {
            id: add
            objectName: "addButton"
            visible: friendCode.visible
            enabled: !cards.profile.busy
            phrase: "Cafeteria/Adicionar"
            glyph: "person_add"
            compact: true
            onClicked: cards.profile.AdicionarNovoAmigo(friendCode.text)
        }
    }
}
