pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Avatar
import Solvira.Engine
import Solvira.Race
import Solvira.Ui

// The runner, with his feet at the item's position.
Item {
    id: runner

    // In world units a second.
    property real pace
    readonly property alias animator: animator
    readonly property string act: animator.current
    // Rises and falls once in each action.
    readonly property real arc: Math.sin(animator.progress * Math.PI)
    readonly property bool hit: act === "UpHit" || act === "DownHit"
    readonly property bool standing: act === "Ready" || act === "Final" || act === "Lose"
    readonly property real cadence: 0.5 + 0.7 * pace

    StateAnimator {
        id: animator
        current: "Ready"

        AnimationState { name: "Ready" }
        AnimationState { name: "Run"; duration: 0.32 / runner.cadence; loops: true; onEnded: footfall.animSound() }
        AnimationState { name: "Jump"; duration: 0.95; next: "Run" }
        AnimationState { name: "Duck"; duration: 1; next: "Run" }
        AnimationState { name: "UpHit"; duration: 1.3; next: "Run" }
        AnimationState { name: "DownHit"; duration: 1.3; next: "Run" }
        AnimationState { name: "Final" }
        AnimationState { name: "Lose" }
        AnimationRule { trigger: "Start"; to: "Run" }
        AnimationRule { trigger: "Jump"; to: "Jump" }
        AnimationRule { trigger: "Duck"; to: "Duck" }
        AnimationRule { trigger: "UpHit"; to: "UpHit" }
        AnimationRule { trigger: "DownHit"; to: "DownHit" }
        AnimationRule { trigger: "Final"; to: "Final" }
        AnimationRule { trigger: "Lose"; to: "Lose" }
    }
    AnimSoundCorrida {
        id: footfall
        audioSource: ["race/sound/step-low", "race/sound/step", "race/sound/step-high"]
    }
    Avatar {
        x: -width / 2
        y: -height - (runner.act === "Jump" ? 170 * Math.pow(Math.max(0, runner.arc), 0.6) : 0)
        height: 360
        preset: Avatar.Corrida
        facing: runner.standing && runner.act !== "Ready" ? Avatar.Front : Avatar.Right
        pose: runner.act === "Final" ? Avatar.Cheer
            : runner.standing ? Avatar.Stand
            : runner.act === "Jump" ? Avatar.Jump
            : runner.act === "Duck" ? Avatar.Duck : Avatar.Run
        mood: runner.hit || runner.act === "Lose" ? Avatar.Sad : Avatar.Happy
        speed: animator.speed * (runner.standing ? 1 : runner.cadence)
        shadow: runner.act !== "Jump"
        transformOrigin: Item.Bottom
        rotation: runner.hit ? runner.arc * runner.arc * (runner.act === "UpHit" ? -20 : 24) : 0
    }
    // Made at the first hit, and kept.
    Lazy {
        id: penalty
        active: false
        sourceComponent: Plate {
            x: -width / 2
            y: -490 - 50 * animator.progress
            visible: runner.hit
            glyph: "timer"
            phrase: "Jogos/Corrida/Penalidade"
            textColor: Theme.danger
        }
    }
    Binding { target: penalty; property: "active"; value: true; when: runner.hit; restoreMode: Binding.RestoreNone }
}
