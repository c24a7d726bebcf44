import QtQuick
import Solvira.Core
import Solvira.Ui

// The choice of language.
Card {
    Dropdown {
        objectName: "languageDropdown"
        phrase: "Opcoes/Idioma"
        // Each language goes by its own name, so that it can be found from the other.
        options: ["Português", "English"]
        currentIndex: language.currentIndex
        onActivated: index => language.EscolhaDropDown(index)

        ChangeLanguageDropdown { id: language; switched: true }
    }
}
