/*
 * Keeps each channel's switch as text in the preferences and carries it over to the audio service
 * as the opposite value, a mute.
 */
#include "core/sound/SoundChannels.h"

#include "engine/App.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

// Despite the names, "True" under these keys means that the channel is on.
QString keyOf(Audio::Channel channel) {
    if (channel == Audio::Channel::Music) return "musicaOff";
    return channel == Audio::Channel::Effects ? "efeitosOff" : "saysOff";
}

}  // namespace

bool isChannelOn(Audio::Channel channel) {
    // Only "False", in any letter case, means off; any other text counts as on.
    return service<Preferences>().getText(keyOf(channel)).compare("False", Qt::CaseInsensitive) != 0;
}

void setChannelOn(Audio::Channel channel, bool on) {
    service<Preferences>().setText(keyOf(channel), on ? "True" : "False");
    // The audio service is told at once, so the change is heard without calling
    // applyStoredChannels().
    service<Audio>().setMuted(channel, !on);
}

void applyStoredChannels() {
    for (const auto channel : {Audio::Channel::Music, Audio::Channel::Effects, Audio::Channel::Narration}) {
        service<Audio>().setMuted(channel, !isChannelOn(channel));
    }
}

}  // namespace solvira
