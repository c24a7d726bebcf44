pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Market
import Solvira.Ui

// Lines of products over the dimmed store: the list, what is in the cart, or the checkout's verdict.
Item {
    id: sheet

    enum Kind { List, Cart, Receipt }

    required property int kind
    // Each has `id`, `count` and `complete`.
    required property var lines
    property real topMargin

    objectName: ["listSheet", "cartSheet", "receiptSheet"][kind]

    InputBlocker {}
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Card {
        x: Theme.margin
        // The verdict stays in view above the end screen.
        y: sheet.kind === ListSheet.Receipt ? sheet.topMargin - 100 : Math.max(sheet.topMargin, (sheet.height - height) / 2)
        width: sheet.width - 2 * Theme.margin
        color: Theme.paper
        spacing: 8

        TitleText { phrase: ["Jogos/Mercado/ListaTitulo", "Jogos/Mercado/CarrinhoTitulo", "Jogos/Mercado/Conferindo"][sheet.kind] }
        BodyText {
            visible: sheet.lines.length === 0
            phrase: "Jogos/Mercado/CarrinhoVazio"
            centered: true
        }
        Repeater {
            model: sheet.lines

            RowLayout {
                id: line

                required property var modelData

                spacing: Theme.gap

                Emblem {
                    picture: Products.picture(line.modelData.id)
                    size: sheet.lines.length > 6 ? 116 : 150
                }
                BodyText {
                    text: line.modelData.count + " x " + Products.name(line.modelData.id)
                    font.bold: true
                }
                Emblem {
                    objectName: (line.modelData.complete ? "bought_" : "missing_") + line.modelData.id
                    visible: sheet.kind === ListSheet.Receipt || (sheet.kind === ListSheet.List && line.modelData.complete)
                    picture: line.modelData.complete ? "ui/art/badge-check" : "ui/art/badge-cross"
                    size: 96
                }
            }
        }
    }
}
