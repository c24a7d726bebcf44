/*
 * Passes each dialogue line to the narration channel, or silences that channel.
 */
#include "core/sound/InstrucoesPorVoz.h"

#include "core/sound/SoundChannels.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/text/Phrases.h"

namespace solvira {

void InstrucoesPorVoz::onEnable() {
    listen(Flowchart::lineShown, &InstrucoesPorVoz::narrate);
}

void InstrucoesPorVoz::narrate(const QString& line) {
    Audio& audio = service<Audio>();
    // The stored choice is read again for every line, so a changed setting counts from the next
    // line on.
    audio.setMuted(Audio::Channel::Narration, !isChannelOn(Audio::Channel::Narration));
    // An empty line cuts off the speech.
    if (line.isEmpty() || audio.muted(Audio::Channel::Narration)) {
        audio.stopNarration();
    } else {
        audio.speak(line, service<Phrases>().language());
    }
}

}  // namespace solvira
