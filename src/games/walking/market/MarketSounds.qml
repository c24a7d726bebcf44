pragma Singleton
import QtQuick

// What the market's scenes sound like.
QtObject {
    readonly property string music: "market/sound/choro"
    // By sound id: 0 and 1 open and close, 4 is the checkout, 5 closing time, 6 a product taken, 7 wrong, 8 right.
    readonly property var effects: ["market/sound/paper", "core/sound/back", "core/sound/tap", "core/sound/tap",
        "market/sound/register", "market/sound/closing", "market/sound/pick", "core/sound/wrong", "market/sound/scan"]
    readonly property int closing: 5
}
