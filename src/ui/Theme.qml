pragma Singleton
import QtQuick

// The colours, sizes and timings of every screen. Each text colour has 7:1 contrast on paper, card and its own tint;
// ink and inkSoft have it on sand and on every tint.
QtObject {
    readonly property color paper: "#FFF8EC"
    readonly property color card: "#FFFFFF"
    readonly property color sand: "#F1E6D0"
    readonly property color line: "#D9C7A5"
    readonly property color scrim: "#A6050D30"
    readonly property color shadow: "#0F4A2E10"

    readonly property color ink: "#050D4F"
    readonly property color inkSoft: "#3A4070"
    readonly property color primary: "#0A5560"
    readonly property color danger: "#9A1F1F"
    readonly property color success: "#1F5C2E"
    readonly property color reasoning: "#1F5C2E"
    readonly property color attention: "#8A3A00"
    readonly property color memory: "#5B2C8F"
    readonly property color speed: "#12488F"
    readonly property color reward: "#FFC845"

    readonly property color primarySoft: "#DFF2EF"
    readonly property color dangerSoft: "#FFEEEA"
    readonly property color successSoft: "#E9F6E1"
    readonly property color reasoningSoft: "#E9F6E1"
    readonly property color attentionSoft: "#FFF1DF"
    readonly property color memorySoft: "#F0E7FA"
    readonly property color speedSoft: "#E2EEFC"
    readonly property color rewardSoft: "#FFF2CC"

    readonly property string fontFamily: "Andika"
    readonly property string iconFamily: "Material Icons"
    readonly property int captionSize: 44
    readonly property int bodySize: 54
    readonly property int headingSize: 62
    readonly property int titleSize: 72
    readonly property int displaySize: 96
    // Andika's own lines are 1.62 em tall; this brings them to 1.3 em, which still clears accented capitals.
    readonly property real lineHeight: 0.8

    readonly property int touchSize: 144
    readonly property int buttonHeight: 192
    readonly property int iconSize: 72
    readonly property int margin: 48
    readonly property int gapSmall: 16
    readonly property int gap: 32
    readonly property int gapLarge: 56
    readonly property int radiusSmall: 24
    readonly property int radius: 40
    readonly property int radiusLarge: 56
    readonly property int stroke: 4
    readonly property int lip: 12

    readonly property int quick: 120
    readonly property int gentle: 260
    readonly property int slow: 600

    readonly property int spotlightZ: 800
    readonly property int dialogueZ: 810
    readonly property int handZ: 820
    readonly property int popupZ: 900
    readonly property int toastZ: 1000
}
