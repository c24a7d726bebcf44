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

    Lazy {
        anchors.fill: parent
        active: limpar.shown
        sourceComponent: CleanMenu { menu: limpar; onExplain: kind => menus.explain(kind) }
    }
    Lazy {
        anchors.fill: parent
        active: categorias.shown
        sourceComponent: CategoryMenu { menu: categorias }
    }
    Lazy {
        anchors.fill: parent
        active: decoracoes.shown
        sourceComponent: DecorationMenu { menu: decoracoes; onExplain: kind => menus.explain(kind) }
    }
    Lazy {
        anchors.fill: parent
        active: melhorar.shown
        sourceComponent: UpgradeMenu { menu: melhorar; onExplain: kind => menus.explain(kind); onDiscard: descartar.MostrarTela() }
    }
    Lazy {
        anchors.fill: parent
        active: descartar.shown
        sourceComponent: DiscardMenu { menu: descartar }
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
