/*
 * Has the real mixer write to a raw file and reads the samples back to tell whether a channel is
 * heard. The other tests cover machines without sound: where a card or server is looked for, what
 * is logged when there is none, and how long to wait before a device is tried again. SDL's driver
 * is chosen by environment variables, which belong to the whole process and have to be set before
 * an SdlAudio is made.
 */
#include "platform/desktop/SdlAudio.h"

#include <QTest>
#include <algorithm>
#include <span>

#include "platform/Files.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using Channel = Audio::Channel;

/// Listens to the real mixer through SDL's driver that writes to a file.
class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", recording.toUtf8());
        // Shortens SDL's pause between writes to 2 ms, so that recording a second of sound need
        // not take a second.
        qputenv("SDL_DISKAUDIODELAY", "2");
    }

    /// The loudest sample so far.
    int peak() const {
        // A recording that does not exist yet reads as empty and gives a peak of 0, so this can be
        // polled.
        const QByteArray bytes = Files::read(recording).value_or(QByteArray());
        const std::span samples(reinterpret_cast<const qint16*>(bytes.data()), bytes.size() / sizeof(qint16));
        return samples.empty() ? 0 : std::ranges::max(samples);
    }

    bool recordsOneSecond() const {
        // A second is 44100 frames of two 16-bit samples, 176400 bytes. The wait gives up after
        // Qt's default timeout and then returns false.
        return QTest::qWaitFor([&] { return QFile(recording).size() > 44100 * 4; });
    }

    // Declared before the recording's path, whose initializer needs it.
    QTemporaryDir folder;
    const QString recording = folder.filePath("sound.raw");
    LogRecorder log;
};

TEST_F(SdlAudioTest, EachChannelIsHeardAloneUnlessMuted) {
    for (const Channel heard : {Channel::Music, Channel::Effects, Channel::Narration}) {
        // Neither the wait nor the peak may read what the previous turn recorded.
        QFile::remove(recording);
        SdlAudio audio;
        for (const Channel channel : {Channel::Music, Channel::Effects, Channel::Narration}) {
            audio.setMuted(channel, true);
        }
        const auto playEffectAndSpeak = [&] {
            audio.playEffect("core/sound/right");
            audio.speak("Bom <b>dia</b>!", Language::Portuguese);
        };
        audio.playMusic("core/sound/menu");
        playEffectAndSpeak();
        // Silence is judged only once a second has been written, because an empty file would also
        // show a peak of 0.
        ASSERT_TRUE(recordsOneSecond());
        EXPECT_EQ(peak(), 0);

        audio.setMuted(heard, false);
        // The first effect and sentence may be over by now, so they are played again. The music is
        // not: it has to have gone on under its mute.
        playEffectAndSpeak();
        EXPECT_TRUE(QTest::qWaitFor([&] { return peak() > 2000; })) << int(heard);
    }
    EXPECT_EQ(log.warnings, QStringList());
}

TEST_F(SdlAudioTest, NoSoundCardCostsOneLogLineAndAMissingSoundIsAContentWarning) {
    qputenv("SDL_AUDIODRIVER", "none");
    SdlAudio audio;
    audio.playMusic("core/sound/menu");
    audio.playEffect("core/sound/tap");
    audio.speak("Olá", Language::Portuguese);
    audio.stopEffects();
    audio.stopMusic();
    // Five calls without a device, but only one line in the log.
    EXPECT_EQ(log.lines.size(), 1);

    // A missing file is reported even where nothing could be played.
    audio.playEffect("core/sound/unheard");
    EXPECT_EQ(log.warnings, QStringList{"Missing sound: core/sound/unheard"});
}

/// A machine of the test's own: its device nodes and runtime folders, with no sound system named in the environment.
struct Machine {
    Machine() {
        for (const char* name : kNamed) {
            // qgetenv gives a null value for an unset variable and an empty one for a variable set
            // to nothing; the destructor relies on this to put each back as it was.
            saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        QDir(root.path()).mkpath("dev");
        QDir(root.path()).mkpath("run/user/1000");
    }
    ~Machine() {
        for (const auto& [name, value] : saved) value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    void make(const QString& path) const {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    static constexpr const char* kNamed[] = {"SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER", "PIPEWIRE_REMOTE",
                                             "AUDIODEVICE"};
    std::vector<std::pair<const char*, QByteArray>> saved;
    QTemporaryDir root;
    // Declared after root, from which the paths are built. They lead only into the temporary
    // folder, so the real machine's devices do not matter.
    SoundPlaces places{root.filePath("dev"), root.filePath("run/user/1000"), root.filePath("run"), false};
};

class SoundlessMachine : public testing::Test {
protected:
    Machine machine;
    LogRecorder log;
};

TEST_F(SoundlessMachine, SoundIsLookedForWhereACardAServerOrTheEnvironmentMayGiveIt) {
    EXPECT_FALSE(soundMayBeReached(machine.places));
    const struct {
        const char* path;  // or else a variable of the environment
        const char* env;
    } ways[] = {{"dev/snd/controlC0", nullptr},
                {"dev/dsp", nullptr},
                {"run/user/1000/pulse/native", nullptr},
                {"run/user/1000/pipewire-0", nullptr},
                {"run/pulse/native", nullptr},
                {nullptr, "SDL_AUDIODRIVER"},
                {nullptr, "PULSE_SERVER"}};
    for (const auto& way : ways) {
        // A new machine for each way, so that a single thing is present at a time; its destructor
        // also takes back the variable set below.
        const Machine other;
        if (way.path) other.make(way.path);
        if (way.env) qputenv(way.env, "x");
        EXPECT_TRUE(soundMayBeReached(other.places)) << (way.path ? way.path : way.env);
    }
    SoundPlaces autostart = machine.places;
    autostart.serverMayStart = true;
    EXPECT_TRUE(soundMayBeReached(autostart));
}

// The reason is ours, not one of SDL's drivers: none of them was started.
TEST_F(SoundlessMachine, WithNoWayToSoundNoDriverIsTriedAndOneLineSaysSo) {
    SdlAudio audio(nullptr, machine.places);
    audio.playMusic("core/sound/menu");
    audio.playEffect("core/sound/tap");
    audio.speak("Olá", Language::Portuguese);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains("There is no sound: there is no sound card or sound server"))
        << qPrintable(log.lines[0]);
}

TEST(DeviceProbes, AfterAFailureOnlyADeviceNoticeOrAWaitThatDoublesLetsItLookAgain) {
    constexpr qint64 first = DeviceProbes::kFirstWaitMs;
    DeviceProbes probes;
    EXPECT_TRUE(probes.mayProbe(0));
    probes.failed(0);
    EXPECT_FALSE(probes.mayProbe(first - 1));
    EXPECT_TRUE(probes.mayProbe(first));

    // The second failure doubles the wait: failing at first, the next probe is due at first + 2 *
    // first = 3 * first, and a millisecond earlier it is still refused.
    probes.failed(first);
    EXPECT_FALSE(probes.mayProbe(3 * first - 1));
    probes.deviceAppeared();
    EXPECT_TRUE(probes.mayProbe(first + 1));

    probes.failed(first + 1);
    EXPECT_FALSE(probes.mayProbe(first + 2)) << "a notice serves one probe";
    qint64 now = first + 1;
    // Each failure comes one longest wait after the last. Twenty doublings without a limit would
    // make the wait about a million times longer, so the next check holds only if it is capped.
    for (int failure = 0; failure < 20; ++failure) probes.failed(now += DeviceProbes::kLongestWaitMs);
    EXPECT_TRUE(probes.mayProbe(now + DeviceProbes::kLongestWaitMs));

    // The success clears the long wait built up above, so a failure at the same moment costs only
    // the first wait again.
    probes.succeeded();
    probes.failed(now);
    EXPECT_TRUE(probes.mayProbe(now + first)) << "a device that opened starts the waits afresh";
}

}  // namespace
}  // namespace solvira
