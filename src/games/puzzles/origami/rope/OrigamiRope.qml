import QtQuick
import Solvira.Origami

// The rope's controller with its two templates.
LineController {
    pin: Component { RopePin {} }
    nodes: Component { RopeNode {} }
}
