import QtQuick
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// The event's resource over the win screen. It takes no input.
Item {
    id: overlay

    readonly property int belowTheBar: 240

    ClickableEventResource { id: pickup; mostradorRecurso: stock }
    AZMostrarRecursoEspecifico { id: stock }

    Plate {
        id: counter
        objectName: "eventCounter"
        x: overlay.width - width - Theme.margin
        y: overlay.belowTheBar
        picture: stock.recursoIcon
        text: Tr.text(stock.namePhrase) + ": " + stock.quantidade
        opacity: pickup.counterShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }
    Plate {
        x: Theme.margin + (counter.x - Theme.margin) * pickup.flight
        y: overlay.belowTheBar
        transformOrigin: Item.TopLeft
        scale: 1 - 0.5 * pickup.flight
        color: Theme.reward
        picture: pickup.icon
        pixelSize: Theme.displaySize
        text: "+" + pickup.quantity
        opacity: pickup.iconShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
    }
}
