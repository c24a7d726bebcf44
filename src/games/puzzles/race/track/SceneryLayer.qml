import QtQuick
import Solvira.Engine
import Solvira.Race

// A picture whose two ends meet, sliding past for ever.
Item {
    id: strip

    property CorridaGameManager game
    property real pixelsPerUnit: 1
    property alias source: first.source
    property alias parallaxIndex: parallaxer.parallaxIndex
    // The two copies overlap, or a hairline would show between them.
    readonly property real period: Math.max(1, first.width - 4)

    // Whole pixels are copied rather than resampled.
    x: Math.round(parallaxer.x * pixelsPerUnit)

    CorridaParallaxer {
        id: parallaxer
        player: strip.game
        parallaxSpeedMultiplier: 0.1
        minX: -strip.period / strip.pixelsPerUnit
    }
    Picture { id: first }
    Picture { x: strip.period; source: first.source }
}
