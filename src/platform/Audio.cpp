/*
 * Turns sound names into files and clamps volumes, then leaves the playing to a subclass's virtual
 * hooks. A clip carries only its own volume: the channel's gain() is not multiplied in. Every
 * change of a level ends in gainsChanged(), so sounds already playing can follow it.
 */
#include "platform/Audio.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "engine/Content.h"
#include "engine/Log.h"

namespace solvira {
namespace {

/// Empty when there is no such sound.
QString soundFile(const QString& name) {
    const QString file = contentPath(name + ".ogg");
    if (QFile::exists(file)) return file;
    contentWarning("Missing sound: " + name);
    return {};
}

// NaN fails the comparison and becomes 0, as -0.2 does; 1.7 becomes 1.
double clampVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

}  // namespace

void Audio::playMusic(const QString& name, double volume) {
    const QString file = soundFile(name);
    // A missing file also ends the music that was playing.
    if (file.isEmpty()) return stopMusic();
    music_ = name;
    startMusic({name, file, clampVolume(volume)});
}

void Audio::stopMusic() {
    music_.clear();
    haltMusic();
}

void Audio::playEffect(const QString& name, double volume) {
    const QString file = soundFile(name);
    // The lookup comes first, so a missing effect is reported even while the channel is muted.
    if (!file.isEmpty() && gain(Channel::Effects) > 0) startEffect({name, file, clampVolume(volume)});
}

void Audio::speak(const QString& text, Language language) {
    static const QRegularExpression lineBreak("<br ?/?>"), tag("<[^>]*>");
    // Done before any check, so empty text or a muted channel still silences the previous
    // narration.
    stopNarration();
    // Breaks turn into spaces before the other tags go, or "one<br>two" would be read as "onetwo".
    const QString words = QString(text).replace(lineBreak, " ").remove(tag).simplified();
    if (!words.isEmpty() && gain(Channel::Narration) > 0) startNarration(words, language);
}

void Audio::setVolume(Channel channel, double volume) {
    levels_[size_t(channel)].volume = clampVolume(volume);
    gainsChanged();
}

double Audio::volume(Channel channel) const {
    return levels_[size_t(channel)].volume;
}

void Audio::setMuted(Channel channel, bool muted) {
    levels_[size_t(channel)].muted = muted;
    gainsChanged();
}

bool Audio::muted(Channel channel) const {
    return levels_[size_t(channel)].muted;
}

double Audio::gain(Channel channel) const {
    return muted(channel) ? 0 : volume(channel);
}

}  // namespace solvira
