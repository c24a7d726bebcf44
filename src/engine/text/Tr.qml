pragma Singleton
import QtQml
import Solvira.Engine

// Phrases for bindings: `Tr.text("Acoes/Confirmar")`, or `Tr.text("Jogos/Fase").arg(3)` for one with %1 in it.
QtObject {
    // "Portuguese" or "English".
    readonly property string language: PhraseBook.language

    // Reading the language here is what makes a caller's binding follow it.
    function text(key: string): string {
        return PhraseBook.lookUp(key, language);
    }
}
