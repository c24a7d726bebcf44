#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace solvira {

/// Plays through SDL2_mixer. The sound card is opened for the first sound; without one, all is silent.
class SdlAudio : public QObject, public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void stopEffects() override;
    void stopNarration() override;
    void pauseNarration(bool paused) override;

private:
    struct Mixer;

    void startMusic(const Clip& clip) override;
    void haltMusic() override;
    void startEffect(const Clip& clip) override;
    void startNarration(const QString& text, Language language) override;
    void gainsChanged() override;

    bool open();
    Mix_Chunk* decodedEffect(const QString& file);
    void playNarration(const QByteArray& samples);

    bool triedToOpen_ = false;
    /// SDL's audio is left up when no device opened: shutting it down waits for ALSA's device watcher.
    bool sdlWithoutDevice_ = false;
    std::unique_ptr<Mixer> mixer_;
    double musicVolume_ = 1;
    /// Counts narrations, so that one overtaken while it was being synthesized is dropped.
    std::atomic<int> narration_ = 0;
    bool warnedOfSpeech_ = false;
    QThreadPool speechThread_;
};

}  // namespace solvira
