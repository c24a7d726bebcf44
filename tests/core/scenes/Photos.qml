import Solvira.Core

AppScene {
    StorageGate {}
}
