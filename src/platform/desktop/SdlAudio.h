#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>

#include "platform/Audio.h"
#include "platform/desktop/DeviceProbes.h"

struct Mix_Chunk;

namespace solvira {

class Stage;

/// Plays through SDL2_mixer. The sound card is opened for the first sound; without one, all is silent until the system
/// says that a device appeared, when the music that was asked for begins, or until a later sound after a long wait.
/// Music asked for before the first screen has been shown waits for it, as opening the card can take longer than
/// drawing the screen.
class SdlAudio : public QObject, public Audio {
public:
    /// Music waits for the first frame of `screen`, if one is given. A device is looked for only where `places` may
    /// have one.
    explicit SdlAudio(Stage* screen = nullptr, SoundPlaces places = {});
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
    /// Lets SDL's audio go after no device opened, and watches for one.
    void waitForDevice();
    void watchForDevice();
    void deviceAppeared();
    Mix_Chunk* decodedEffect(const QString& file);
    void playNarration(const QByteArray& samples);

    bool triedToOpen_ = false;
    /// Music that waits for the first screen.
    std::optional<Clip> waitingMusic_;
    /// Music that waits for a device.
    std::optional<Clip> silentMusic_;
    Stage* screen_;
    SoundPlaces places_;
    DeviceProbes probes_;
    QElapsedTimer clock_;
    std::unique_ptr<QFileSystemWatcher> devices_;
    /// Shuts SDL's audio down after a failed probe: it waits for ALSA's device watcher, a thread that SDL wakes ten
    /// times a second and that would otherwise run for as long as the game.
    QThreadPool closing_;
    std::unique_ptr<Mixer> mixer_;
    double musicVolume_ = 1;
    /// Counts narrations, so that one overtaken while it was being synthesized is dropped.
    std::atomic<int> narration_ = 0;
    bool warnedOfSpeech_ = false;
    QThreadPool speechThread_;
};

}  // namespace solvira
