import QtQuick
import Solvira.Core
import Solvira.Ui

// The three sound switches.
Card {
    spacing: 0

    SoundControl_Casa { id: sound }
    HeadingText { phrase: "Opcoes/Som" }
    Toggle {
        objectName: "musicToggle"
        phrase: "Opcoes/Musica"
        glyph: "music_note"
        checked: sound.musicaOffToggle
        onToggled: sound.MutarMusica(checked)
    }
    Toggle {
        objectName: "effectsToggle"
        phrase: "Opcoes/Efeitos"
        glyph: "volume_up"
        checked: sound.efeitosOffToggle
        onToggled: sound.MutarSfx(checked)
    }
    Toggle {
        objectName: "narrationToggle"
        phrase: "Opcoes/Narracao"
        glyph: "record_voice_over"
        checked: sound.narracoesOffToggle
        onToggled: sound.MutarNarracoes(checked)
    }
}
