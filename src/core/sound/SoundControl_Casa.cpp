/*
 * Keeps the option switches, the stored choices and the audio mutes in step: every change goes
 * through one setter per channel.
 */
#include "core/sound/SoundControl_Casa.h"

#include "core/sound/SoundChannels.h"
#include "platform/Preferences.h"

namespace solvira {

void SoundControl_Casa::onEnable() {
    // Loads the switches through the same setters, which also writes the stored choices back.
    MutarMusica(isChannelOn(Audio::Channel::Music));
    MutarSfx(isChannelOn(Audio::Channel::Effects));
    MutarNarracoes(isChannelOn(Audio::Channel::Narration));
}

void SoundControl_Casa::onDestroy() {
    service<Preferences>().save();
}

// Despite the name, true makes the channel audible.
void SoundControl_Casa::MutarMusica(bool on) {
    musicaOffToggle = on;
    setChannelOn(Audio::Channel::Music, on);
}

void SoundControl_Casa::MutarSfx(bool on) {
    efeitosOffToggle = on;
    setChannelOn(Audio::Channel::Effects, on);
}

void SoundControl_Casa::MutarNarracoes(bool on) {
    narracoesOffToggle = on;
    setChannelOn(Audio::Channel::Narration, on);
}

}  // namespace solvira
