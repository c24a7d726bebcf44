import QtQuick
import Solvira.Tree
import Solvira.Ui

// The way back, and the buttons that zoom and centre the canvas.
Row {
    id: bar

    required property ArvoreClass arvore
    required property Drag_Family pan
    required property TutorialArvoreHandler handler
    readonly property alias zoomInButton: zoomIn
    readonly property alias zoomOutButton: zoomOut
    readonly property alias centreButton: centre

    signal leave

    spacing: Theme.gapSmall

    BotaoZoom { id: zoom; container: bar.pan }
    IconButton {
        objectName: "backButton"
        glyph: "arrow_back"
        phrase: "Acoes/Voltar"
        onClicked: bar.leave()
    }
    IconButton {
        id: zoomOut
        objectName: "zoomOutButton"
        enabled: !bar.handler.locked || bar.handler.indicatorUI === zoomOut
        glyph: "zoom_out"
        phrase: "Arvore/Afastar"
        onClicked: {
            zoom.ZoomOut();
            bar.handler.ZoomOutClicked();
        }
    }
    IconButton {
        id: zoomIn
        objectName: "zoomInButton"
        enabled: !bar.handler.locked || bar.handler.indicatorUI === zoomIn
        glyph: "zoom_in"
        phrase: "Arvore/Aproximar"
        onClicked: {
            zoom.ZoomIn();
            bar.handler.ZoomInClicked();
        }
    }
    IconButton {
        id: centre
        objectName: "centreButton"
        enabled: !bar.handler.locked || bar.handler.indicatorUI === centre
        glyph: "my_location"
        phrase: "Arvore/Centro"
        onClicked: {
            bar.arvore.localizarPrimeiraPessoa();
            bar.handler.CentralizeClicked();
        }
    }
}
