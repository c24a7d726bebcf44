/*
 * Plays music, effects and narration through one SDL mixer that is opened on demand. A start
 * method calls open(), which succeeds at once if mixer_ exists and otherwise may probe for a
 * device; music that finds none is remembered until the folder watcher reports a change. Narration
 * is synthesized on a thread of its own and handed back to this object's thread, where the counter
 * narration_ tells whether it is still wanted. A non-null mixer_ means that the card is open, and
 * it then stays open until this object is destroyed.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <algorithm>
#include <list>

#include "engine/Log.h"
#include "engine/stage/Stage.h"
#include "platform/desktop/Speech.h"

namespace solvira {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 frames a second this is about 23 ms of sound, which bounds how promptly a new sound can
// be heard.
constexpr int kBufferFrames = 1024;
constexpr int kNarrationVoice = 0;
constexpr int kVoices = 9;  // The others play effects.
constexpr int kEffectsGroup = 1;
constexpr int kForever = -1;
constexpr int kMusicFadeInMs = 400;
constexpr size_t kDecodedEffectsKept = 24;

/// SDL2_mixer, and SDL2 under it, loaded for the first sound. With the decoders and sound servers that they bring they
/// are some sixty libraries: a program linked against them opens its window markedly later.
class SdlLibrary {
private:
    QLibrary library_{"SDL2_mixer-2.0", 0};
    // Members are initialized in the order they are declared, so this has to stay between library_
    // and the function pointers: it does the loading that they depend on.
    QString problem_ = library_.load() ? QString() : library_.errorString();

    template <class Function>
    Function resolved(const char* name) {
        // After the first failure nothing more is looked up: the remaining pointers become null
        // and problem_ keeps naming the first function that was missing. The SDL_ functions are
        // found through the mixer's handle because a lookup also searches the libraries it depends
        // on.
        const QFunctionPointer found = problem_.isEmpty() ? library_.resolve(name) : nullptr;
        if (!found && problem_.isEmpty()) problem_ = QString("%1 has no %2").arg(library_.fileName(), name);
        return reinterpret_cast<Function>(found);
    }

public:
    /// Empty when the library and every function below were found.
    const QString& problem() const { return problem_; }

    // What the game calls of SDL2 and SDL2_mixer, in the order they are looked up: after the library is loaded.
#define SOLVIRA_SDL(function) decltype(&::function) function = resolved<decltype(&::function)>(#function)
    SOLVIRA_SDL(SDL_Init);
    SOLVIRA_SDL(SDL_Quit);
    SOLVIRA_SDL(SDL_GetError);
    SOLVIRA_SDL(SDL_SetHint);
    SOLVIRA_SDL(SDL_NewAudioStream);
    SOLVIRA_SDL(SDL_FreeAudioStream);
    SOLVIRA_SDL(SDL_AudioStreamPut);
    SOLVIRA_SDL(SDL_AudioStreamGet);
    SOLVIRA_SDL(SDL_AudioStreamFlush);
    SOLVIRA_SDL(SDL_AudioStreamAvailable);
    SOLVIRA_SDL(Mix_OpenAudioDevice);
    SOLVIRA_SDL(Mix_CloseAudio);
    SOLVIRA_SDL(Mix_Quit);
    SOLVIRA_SDL(Mix_AllocateChannels);
    SOLVIRA_SDL(Mix_GroupChannels);
    SOLVIRA_SDL(Mix_GroupAvailable);
    SOLVIRA_SDL(Mix_GroupOldest);
    SOLVIRA_SDL(Mix_HaltGroup);
    SOLVIRA_SDL(Mix_LoadMUS);
    SOLVIRA_SDL(Mix_FreeMusic);
    SOLVIRA_SDL(Mix_FadeInMusic);
    SOLVIRA_SDL(Mix_VolumeMusic);
    SOLVIRA_SDL(Mix_LoadWAV);
    SOLVIRA_SDL(Mix_FreeChunk);
    SOLVIRA_SDL(Mix_VolumeChunk);
    SOLVIRA_SDL(Mix_PlayChannel);
    SOLVIRA_SDL(Mix_Volume);
    SOLVIRA_SDL(Mix_Pause);
    SOLVIRA_SDL(Mix_Resume);
    SOLVIRA_SDL(Mix_QuickLoad_RAW);
#undef SOLVIRA_SDL
};

/// Loaded at the first call. `SdlAudio::open` asks whether it could be; nothing else runs before the card is open.
const SdlLibrary& sdl() {
    // Built once per process, so a library that failed to load is not tried again.
    static const SdlLibrary library;
    return library;
}

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// Maps 0..1 to SDL2_mixer's 0..128, so 0.5 gives 64. The result must not be negative, as the mixer
// takes -1 as a question about the current volume.
int mixerVolume(double volume) {
    return qRound(volume * MIX_MAX_VOLUME);
}

// Resamples mono speech to the mixer's rate and doubles it to stereo: one second at 22050 Hz grows
// from 44100 bytes to about 176400. The result is empty when there is no speech or no stream could
// be made, and playNarration then plays nothing.
QByteArray inMixerFormat(const Speech& speech) {
    if (speech.samples.empty()) return {};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        sdl().SDL_NewAudioStream(AUDIO_S16SYS, 1, speech.sampleRate, AUDIO_S16SYS, kStereo, kSampleRate),
        sdl().SDL_FreeAudioStream);
    if (!stream) return {};
    sdl().SDL_AudioStreamPut(stream.get(), speech.samples.data(), int(speech.samples.size() * sizeof(std::int16_t)));
    // The resampler holds back the last samples until it is flushed; without this the end of the
    // speech would not be counted as available below.
    sdl().SDL_AudioStreamFlush(stream.get());
    QByteArray converted(sdl().SDL_AudioStreamAvailable(stream.get()), 0);
    sdl().SDL_AudioStreamGet(stream.get(), converted.data(), int(converted.size()));
    return converted;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of its own, where our one warning says it all.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const QFunctionPointer setHandler = QLibrary::resolve("asound", 2, "snd_lib_error_set_handler");
    if (setHandler) reinterpret_cast<int (*)(Handler)>(reinterpret_cast<void*>(setHandler))(ignoreAlsaError);
}

}  // namespace

// Falls back to the usual folder of the current user, such as /run/user/1000 for user 1000.
QString SoundPlaces::defaultRuntimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QString("/run/user/%1").arg(getuid()) : folder;
}

// PulseAudio's clients can start the server themselves, so an installed program counts even while
// no socket exists.
bool SoundPlaces::mayStartSoundServer() {
    return !QStandardPaths::findExecutable("pulseaudio").isEmpty();
}

// A cheap test that lets open() give up before it loads any library. A variable that is set and
// not empty is enough, since it may point to a driver or server that the paths below do not cover.
bool soundMayBeReached(const SoundPlaces& places) {
    for (const char* named : {"SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER", "PIPEWIRE_REMOTE", "AUDIODEVICE"}) {
        if (!qEnvironmentVariableIsEmpty(named)) return true;
    }
    const QStringList ways = {places.devices + "/snd", places.devices + "/dsp", places.runtime + "/pulse/native",
                              places.runtime + "/pipewire-0", places.systemRuntime + "/pulse/native"};
    return places.serverMayStart ||
           std::ranges::any_of(ways, [](const QString& way) { return QFileInfo::exists(way); });
}

/// The open sound card and all that is loaded for it.
struct SdlAudio::Mixer {
    struct Closer {
        ~Closer() {
            sdl().Mix_CloseAudio();
            sdl().Mix_Quit();
            sdl().SDL_Quit();
        }
    };
    using Effect = std::pair<QString, Chunk>;

    Closer closer;  // First, so that it runs after the sounds are freed.
    Music music{nullptr, sdl().Mix_FreeMusic};
    std::list<Effect> effects;  // The last played comes first.
    QByteArray narrationSamples;
    // Declared after narrationSamples so that it is freed before them: the chunk points into those
    // bytes.
    Chunk narration{nullptr, sdl().Mix_FreeChunk};
};

SdlAudio::SdlAudio(Stage* screen, SoundPlaces places) : screen_(screen), places_(std::move(places)) {
    speechThread_.setMaxThreadCount(1);
    closing_.setMaxThreadCount(1);
    clock_.start();
}

// Raising the counter makes speech jobs that have not begun return at once. One that is already
// synthesizing is waited for, because it still uses this object.
SdlAudio::~SdlAudio() {
    ++narration_;
    speechThread_.waitForDone();
    closing_.waitForDone();
}

// Runs the checks from cheapest to dearest and returns true only with mixer_ set. Only the first
// failure is logged as a warning, as later sounds may fail in the same way many times.
bool SdlAudio::open() {
    if (mixer_) return true;
    if (!probes_.mayProbe(clock_.elapsed())) return false;
    const bool firstTime = !std::exchange(triedToOpen_, true);
    if (!soundMayBeReached(places_)) {
        const QString reason = "There is no sound: there is no sound card or sound server";
        firstTime ? logWarning(reason) : logInfo(reason);
        probes_.failed(clock_.elapsed());
        watchForDevice();
        return false;
    }
    if (!sdl().problem().isEmpty()) {
        const QString reason = "There is no sound: the sound library cannot be loaded: " + sdl().problem();
        firstTime ? logWarning(reason) : logInfo(reason);
        // No watcher is started here: a new device would not help, as the library is loaded only
        // once.
        probes_.failed(clock_.elapsed());
        return false;
    }
    // An earlier failed probe may still be inside SDL_Quit on the other thread, and SDL must not
    // be started again until that has ended.
    closing_.waitForDone();
    quietenAlsa();
    // Hints count only if they are set before SDL_Init. Without this one SDL would install its own
    // handlers for SIGINT and SIGTERM.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Solvira");
    const bool opened = sdl().SDL_Init(SDL_INIT_AUDIO) == 0 &&
                        sdl().Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (!opened) {
        const QString reason = QString("There is no sound: ") + sdl().SDL_GetError();
        firstTime ? logWarning(reason) : logInfo(reason);
        waitForDevice();
        return false;
    }
    probes_.succeeded();
    devices_.reset();
    mixer_ = std::make_unique<Mixer>();
    sdl().Mix_AllocateChannels(kVoices);
    // Voices 1 to 8 form the effects group. Voice 0 stays outside it, so stopping or replacing
    // effects cannot cut the narration.
    sdl().Mix_GroupChannels(kNarrationVoice + 1, kVoices - 1, kEffectsGroup);
    // gainsChanged does nothing while there is no mixer, so gains set before now are applied here.
    gainsChanged();
    return true;
}

void SdlAudio::waitForDevice() {
    probes_.failed(clock_.elapsed());
    // Off the main thread, as it waits up to 0.1 s for ALSA's device watcher to end.
    closing_.start([] { sdl().SDL_Quit(); });
    watchForDevice();
}

void SdlAudio::watchForDevice() {
    if (devices_) return;
    // Sound cards appear in /dev/snd, which itself appears with the first.
    const QString cards = places_.devices + "/snd";
    const QString folder = QDir(cards).exists() ? cards : places_.devices;
    devices_ = std::make_unique<QFileSystemWatcher>(QStringList{folder});
    connect(devices_.get(), &QFileSystemWatcher::directoryChanged, this, &SdlAudio::deviceAppeared);
}

void SdlAudio::deviceAppeared() {
    probes_.deviceAppeared();
    // Works on a copy, because startMusic clears silentMusic_ through haltMusic while it still
    // needs the clip.
    if (const std::optional<Clip> music = silentMusic_) startMusic(*music);
}

void SdlAudio::startMusic(const Clip& clip) {
    if (!triedToOpen_ && screen_ && !screen_->hasBeenShown()) {
        // Only the first waiting clip makes a connection; a later one just replaces it. Should
        // haltMusic have emptied the slot in between, a second connection is made, but whichever
        // runs first takes the clip and the other finds none.
        if (!std::exchange(waitingMusic_, clip)) {
            connect(
                screen_, &Stage::shown, this,
                [this] {
                    if (const std::optional<Clip> music = std::exchange(waitingMusic_, std::nullopt))
                        startMusic(*music);
                },
                Qt::SingleShotConnection);
        }
        return;
    }
    if (!open()) {
        silentMusic_ = clip;
        return;
    }
    // Also forgets clips that were waiting, so that an older request cannot start over this one.
    haltMusic();
    mixer_->music.reset(sdl().Mix_LoadMUS(QFile::encodeName(clip.file)));
    if (!mixer_->music) return contentWarning(QString("Cannot play %1: %2").arg(clip.file, sdl().SDL_GetError()));
    musicVolume_ = clip.volume;
    // Needs the new musicVolume_, and comes before the fade because the fade rises to the volume
    // set here.
    gainsChanged();
    sdl().Mix_FadeInMusic(mixer_->music.get(), kForever, kMusicFadeInMs);
}

// Clears both waiting slots too, so music stopped before the screen or a device appeared does not
// start later. Freeing a track stops it.
void SdlAudio::haltMusic() {
    waitingMusic_.reset();
    silentMusic_.reset();
    if (mixer_) mixer_->music.reset();
}

void SdlAudio::startEffect(const Clip& clip) {
    Mix_Chunk* chunk = open() ? decodedEffect(clip.file) : nullptr;
    if (!chunk) return;
    const int idle = sdl().Mix_GroupAvailable(kEffectsGroup);
    // The clip's volume goes on the chunk and the gain on the voice; the mixer multiplies the two.
    sdl().Mix_VolumeChunk(chunk, mixerVolume(clip.volume));
    // With all eight voices busy, idle is -1 and the effect that has played longest gives up its
    // voice.
    sdl().Mix_PlayChannel(idle >= 0 ? idle : sdl().Mix_GroupOldest(kEffectsGroup), chunk, 0);
}

// Keeps the decoded effects in order of last use, so the 25th distinct file pushes out the one
// unused for longest. Needs an open mixer. The list owns the chunk returned, which is null if the
// file could not be decoded.
Mix_Chunk* SdlAudio::decodedEffect(const QString& file) {
    auto& effects = mixer_->effects;
    if (const auto kept = std::ranges::find(effects, file, &Mixer::Effect::first); kept != effects.end()) {
        effects.splice(effects.begin(), effects, kept);
    } else {
        Chunk chunk(sdl().Mix_LoadWAV(QFile::encodeName(file)), sdl().Mix_FreeChunk);
        if (!chunk) contentWarning(QString("Cannot play %1: %2").arg(file, sdl().SDL_GetError()));
        // A failed load is kept as well, so the file is not read, nor the warning repeated, each
        // time the effect is asked for.
        effects.emplace_front(file, std::move(chunk));
        if (effects.size() > kDecodedEffectsKept) effects.pop_back();
    }
    return effects.front().second.get();
}

void SdlAudio::stopEffects() {
    if (mixer_) sdl().Mix_HaltGroup(kEffectsGroup);
}

void SdlAudio::startNarration(const QString& text, Language language) {
    if (!open()) return;
    speechThread_.start([this, text, language, serial = narration_.load()] {
        // Checked before synthesis to save the work, and again on this object's thread, since
        // stopNarration may have run meanwhile. Only that thread touches mixer_.
        if (serial != narration_) return;
        const QByteArray samples = inMixerFormat(synthesizeSpeech(text, language));
        QMetaObject::invokeMethod(this, [this, serial, samples] {
            if (serial == narration_) playNarration(samples);
        });
    });
}

void SdlAudio::playNarration(const QByteArray& samples) {
    if (samples.isEmpty()) {
        if (!std::exchange(warnedOfSpeech_, true)) logWarning("There is no narration: eSpeak NG cannot be used");
        return;
    }
    // Mix_QuickLoad_RAW does not copy, so the chunk needs bytes that outlive this call.
    QByteArray& kept = mixer_->narrationSamples = samples;
    mixer_->narration.reset(sdl().Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(kept.data()), Uint32(kept.size())));
    sdl().Mix_PlayChannel(kNarrationVoice, mixer_->narration.get(), 0);
}

void SdlAudio::pauseNarration(bool paused) {
    if (mixer_) (paused ? sdl().Mix_Pause : sdl().Mix_Resume)(kNarrationVoice);
}

void SdlAudio::stopNarration() {
    // Counts even without a mixer, so that speech still being synthesized is dropped when it
    // arrives.
    ++narration_;
    if (!mixer_) return;
    // Freeing the chunk silences its voice, and must come before the bytes it points into are
    // cleared.
    mixer_->narration.reset();
    mixer_->narrationSamples.clear();
}

void SdlAudio::gainsChanged() {
    if (!mixer_) return;
    // A gain of 0.5 and a clip volume of 0.8 make 0.4, which becomes 51 of 128.
    sdl().Mix_VolumeMusic(mixerVolume(gain(Channel::Music) * musicVolume_));
    for (int voice = 0; voice < kVoices; ++voice) {
        sdl().Mix_Volume(voice, mixerVolume(gain(voice == kNarrationVoice ? Channel::Narration : Channel::Effects)));
    }
}

}  // namespace solvira
