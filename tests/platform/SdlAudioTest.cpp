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
        qputenv("SDL_DISKAUDIODELAY", "2");
    }

    /// The loudest sample so far.
    int peak() const {
        const QByteArray bytes = Files::read(recording).value_or(QByteArray());
        const std::span samples(reinterpret_cast<const qint16*>(bytes.data()), bytes.size() / sizeof(qint16));
        return samples.empty() ? 0 : std::ranges::max(samples);
    }

    bool recordsOneSecond() const {
        return QTest::qWaitFor([&] { return QFile(recording).size() > 44100 * 4; });
    }

    QTemporaryDir folder;
    const QString recording = folder.filePath("sound.raw");
    LogRecorder log;
};

TEST_F(SdlAudioTest, EachChannelIsHeardAloneUnlessMuted) {
    for (const Channel heard : {Channel::Music, Channel::Effects, Channel::Narration}) {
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
        ASSERT_TRUE(recordsOneSecond());
        EXPECT_EQ(peak(), 0);

        audio.setMuted(heard, false);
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
    EXPECT_EQ(log.lines.size(), 1);

    audio.playEffect("core/sound/unheard");
    EXPECT_EQ(log.warnings, QStringList{"Missing sound: core/sound/unheard"});
}

TEST(DeviceProbes, AfterAFailureOnlyADeviceNoticeOrAWaitThatDoublesLetsItLookAgain) {
    constexpr qint64 first = DeviceProbes::kFirstWaitMs;
    DeviceProbes probes;
    EXPECT_TRUE(probes.mayProbe(0));
    probes.failed(0);
    EXPECT_FALSE(probes.mayProbe(first - 1));
    EXPECT_TRUE(probes.mayProbe(first));

    probes.failed(first);
    EXPECT_FALSE(probes.mayProbe(3 * first - 1));
    probes.deviceAppeared();
    EXPECT_TRUE(probes.mayProbe(first + 1));

    probes.failed(first + 1);
    EXPECT_FALSE(probes.mayProbe(first + 2)) << "a notice serves one probe";
    qint64 now = first + 1;
    for (int failure = 0; failure < 20; ++failure) probes.failed(now += DeviceProbes::kLongestWaitMs);
    EXPECT_TRUE(probes.mayProbe(now + DeviceProbes::kLongestWaitMs));

    probes.succeeded();
    probes.failed(now);
    EXPECT_TRUE(probes.mayProbe(now + first)) << "a device that opened starts the waits afresh";
}

}  // namespace
}  // namespace solvira
