pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui
import Solvira.Zen

// The five menus of a zen scene and the explanation of a resource. Each is made only while it is shown.
Item {
    id: menus

    readonly property alias limpar: limpar
    readonly property alias categorias: categorias
    readonly property alias decoracoes: decoracoes
    readonly property alias melhorar: melhorar
    readonly property alias descartar: descartar
    // Untyped, as naming their types would set them up with the scene.
    readonly property var shownCleanMenu: cleanMenu.item
    readonly property var shownDecorationMenu: decorationMenu.item
    readonly property var shownUpgradeMenu: upgradeMenu.item
    readonly property bool anyShown: limpar.shown || categorias.shown || decoracoes.shown || melhorar.shown || descartar.shown

    function explain(kind: string) {
        explanation.Setup(kind);
    }

    anchors.fill: parent
    z: Theme.popupZ

    LimparAreaZen { id: limpar }
    AreaZenEscolherCategoria { id: categorias }
    MostrarDecoracoesAreaZen { id: decoracoes }
    AreaZenMelhorarItem { id: melhorar }
    MenuDescartarItem { id: descartar }
    AreaZenPopupRecurso { id: explanation }

    // Each menu's file is read when the menu is first shown, so that a zen scene sets up none of their types.
    Lazy {
        id: cleanMenu
        anchors.fill: parent
        active: limpar.shown
        source: Qt.resolvedUrl("CleanMenu.qml")
        properties: ({ menu: limpar })
    }
    Lazy {
        anchors.fill: parent
        active: categorias.shown
        source: Qt.resolvedUrl("CategoryMenu.qml")
        properties: ({ menu: categorias })
    }
    Lazy {
        id: decorationMenu
        anchors.fill: parent
        active: decoracoes.shown
        source: Qt.resolvedUrl("DecorationMenu.qml")
        properties: ({ menu: decoracoes })
    }
    Lazy {
        id: upgradeMenu
        anchors.fill: parent
        active: melhorar.shown
        source: Qt.resolvedUrl("UpgradeMenu.qml")
        properties: ({ menu: melhorar })
    }
    Lazy {
        anchors.fill: parent
        active: descartar.shown
        source: Qt.resolvedUrl("DiscardMenu.qml")
        properties: ({ menu: descartar })
    }
    Connections {
        target: menus.shownCleanMenu
        ignoreUnknownSignals: true

        function onExplain(kind: string) {
            menus.explain(kind);
        }
    }
    Connections {
        target: menus.shownDecorationMenu
        ignoreUnknownSignals: true

        function onExplain(kind: string) {
            menus.explain(kind);
        }
    }
    Connections {
        target: menus.shownUpgradeMenu
        ignoreUnknownSignals: true

        function onExplain(kind: string) {
            menus.explain(kind);
        }
        function onDiscard() {
            descartar.MostrarTela();
        }
    }
    Lazy {
        anchors.fill: parent
        active: explanation.shown
        sourceComponent: MessagePopup {
            objectName: "resourceInfo"
            shown: explanation.shown
            picture: explanation.recursoIcon
            titlePhrase: explanation.recursoNomeText
            phrase: explanation.recursoDescricaoText
            onDismissed: explanation.shown = false
        }
    }
}
