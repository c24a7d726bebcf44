import Solvira.Core

AppScene {
    FaqPanel {}
}
