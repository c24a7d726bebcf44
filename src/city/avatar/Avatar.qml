import QtQuick
import Solvira.Avatar

// A dressed, animated person. Give it a height; its feet stand on the middle of its bottom edge.
AvatarFigure {
    id: root

    property alias preset: wearer.preset
    readonly property alias manager: wearer

    implicitHeight: 480
    implicitWidth: framing === AvatarFigure.FullBody ? height * 0.4 : height
    outfit: wearer.outfit

    AvatarManagerV2 { id: wearer }
    AvatarAnimator { figure: root }
}
