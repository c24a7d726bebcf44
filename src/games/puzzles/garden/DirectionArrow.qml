import Solvira.Engine

// An arrow that points in a WalkAxes.Direction.
Picture {
    property int direction

    height: width
    source: "garden/art/arrow"
    rotation: [270, 90, 0, 180][direction] ?? 0
}
