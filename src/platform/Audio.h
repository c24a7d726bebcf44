#pragma once

#include <QString>
#include <array>

#include "engine/text/Phrases.h"

namespace solvira {

/// Music, effects and narration. A sound is named by its path under data/ without extension: "core/sound/tap".
/// A name without a file is a content warning. Volumes run from 0 to 1.
class Audio {
public:
    enum class Channel { Music, Effects, Narration };

    virtual ~Audio() = default;

    /// Loops `name` from its beginning in place of the current music.
    void playMusic(const QString& name, double volume = 1);
    void stopMusic();
    /// The music now looping, muted or not; empty when there is none.
    const QString& music() const { return music_; }

    /// Plays `name` once, over whatever is sounding; call stopEffects() first to cut the previous effect.
    void playEffect(const QString& name, double volume = 1);
    virtual void stopEffects() = 0;

    /// Reads `text` aloud in place of the current narration; rich-text tags are not read.
    void speak(const QString& text, Language language);
    virtual void stopNarration() = 0;
    /// Holds the narration that is sounding, or lets it go on; one that has ended stays ended.
    virtual void pauseNarration(bool paused) = 0;

    void setVolume(Channel channel, double volume);
    double volume(Channel channel) const;
    void setMuted(Channel channel, bool muted);
    bool muted(Channel channel) const;

protected:
    /// A sound whose file exists.
    struct Clip {
        QString name;
        QString file;
        double volume;
    };

    /// The channel's volume, or 0 while it is muted.
    double gain(Channel channel) const;

private:
    virtual void startMusic(const Clip& clip) = 0;
    virtual void haltMusic() = 0;
    virtual void startEffect(const Clip& clip) = 0;
    virtual void startNarration(const QString& text, Language language) = 0;
    virtual void gainsChanged() = 0;

    struct Level {
        double volume = 1;
        bool muted = false;
    };
    std::array<Level, 3> levels_;
    QString music_;
};

}  // namespace solvira
