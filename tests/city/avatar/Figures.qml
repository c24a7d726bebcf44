import QtQuick
import Solvira.Avatar
import Solvira.Engine

Scene {
    Rectangle { anchors.fill: parent; color: "#BFE3F0" }
    Row {
        y: 60
        x: 30
        spacing: 20

        Avatar { preset: Avatar.Gatinhos; pose: Avatar.Wave }
        Avatar { preset: Avatar.Corrida; pose: Avatar.Run; facing: Avatar.Right }
        Avatar { preset: Avatar.Jardim; pose: Avatar.Push; facing: Avatar.Left }
        Avatar { preset: Avatar.Mercado; pose: Avatar.Walk }
        Avatar { objectName: "ofScene" }
    }
    Avatar { objectName: "lastPlace"; x: 100; y: 620; preset: Avatar.LastPlace }
    Avatar {
        id: player
        objectName: "player"
        x: 420
        y: 620
        preset: Avatar.Player
        visible: false
        transform: Translate { y: drop.offset }

        DropCharacterSQ { id: drop }
    }
    CarregarPersonagem { playerFem: [player] }
    AvatarHead { objectName: "head"; x: 700; y: 700; size: 300 }
    Avatar { y: 1160; width: 1080; height: 760; framing: Avatar.UpperBody; preset: Avatar.Exercicios }
}
