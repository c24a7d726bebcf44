#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace solvira {

class Stage;

/// Plays through SDL2_mixer. The sound card is opened for the first sound; without one, all is silent. Music asked for
/// before the first screen has been shown waits for it, as opening the card can take longer than drawing the screen.
class SdlAudio : public QObject, public Audio {
public:
    /// Music waits for the first frame of `screen`, if one is given.
    explicit SdlAudio(Stage* screen = nullptr);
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
    /// Music that waits for the first screen.
    std::optional<Clip> waitingMusic_;
    Stage* screen_;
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
