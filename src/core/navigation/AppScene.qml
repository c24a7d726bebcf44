import QtQuick
import Solvira.Core
import Solvira.Engine

// The root of every screen: the fade, the music and effect table, and the screenshot maker.
Scene {
    // Sounds are paths under data/ without extension; empty music is silence.
    property alias music: sound.music
    property alias musicVolume: sound.volume
    // By sound id. The help plays 0 when it opens and 1 when it closes.
    property alias effects: sound.effects
    readonly property alias sound: sound
    readonly property TransicaoFases transition: curtain.script
    readonly property alias curtainShown: curtain.covering
    readonly property alias navigation: navigation
    readonly property alias printscreen: printscreen

    function go(sceneName: string) {
        navigation.changeScene(sceneName);
    }

    SceneSound {
        id: sound
        order: -1
        music: "core/sound/menu"
        effects: ["core/sound/popup", "core/sound/back"]
    }
    ChangeSceneButton { id: navigation }
    GeneratePrintscreen { id: printscreen }
    Transicao { id: curtain }
}
