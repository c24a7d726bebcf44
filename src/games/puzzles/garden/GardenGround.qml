pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine

// The chequered lawn of a plot, and the low brick wall around it.
Item {
    id: ground

    property int columns
    property int rows
    property int cell

    width: columns * cell
    height: rows * cell

    Repeater {
        model: ground.columns * ground.rows

        Picture {
            required property int index
            readonly property int column: index % ground.columns
            readonly property int row: index / ground.columns

            x: column * ground.cell
            y: row * ground.cell
            width: ground.cell
            height: ground.cell
            source: (column + row) % 2 ? "garden/art/lawn-dark" : "garden/art/lawn-light"
        }
    }
    Repeater {
        model: 2 * ground.columns

        Picture {
            required property int index

            x: index % ground.columns * ground.cell
            y: index < ground.columns ? -height : ground.height
            width: ground.cell
            height: ground.cell / 2
            source: "garden/art/wall-across"
        }
    }
    Repeater {
        model: 2 * ground.rows

        Picture {
            required property int index

            x: index < ground.rows ? -width : ground.width
            y: index % ground.rows * ground.cell
            width: ground.cell / 2
            height: ground.cell
            source: "garden/art/wall-along"
        }
    }
    Repeater {
        model: 4

        Picture {
            required property int index

            x: index % 2 ? ground.width : -width
            y: index < 2 ? -height : ground.height
            width: ground.cell / 2
            height: ground.cell / 2
            source: "garden/art/wall-post"
        }
    }
}
