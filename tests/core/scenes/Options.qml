import Solvira.Core

AppScene {
    OptionsPanel {}
}
