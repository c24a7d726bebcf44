/*
 * Decodes each .ogg file of the content folder through SDL's mixer, without a sound card, and
 * checks that it is loud enough and not cut to nothing. The names of the tunes are gathered from
 * the QML sources, and those files must also last half a minute. One Decoder serves both checks
 * and has to stay alive while they run, since it holds the mixer open.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/Content.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// 30 dB under full scale: the footsteps of the race, soft on purpose, peak about 3 dB above it.
constexpr int kQuietestPeak = 1024;
constexpr double kShortestTune = 30;

struct Heard {
    double seconds = 0;
    int peak = 0;
};

/// Decodes whole files through SDL's mixer on its silent driver.
class Decoder {
public:
    Decoder() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        // The mixer is opened only if SDL's audio starts, and the flag keeps the destructor from
        // closing a mixer that never opened.
        opened_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) == 0;
    }
    ~Decoder() {
        if (opened_) Mix_CloseAudio();
        SDL_Quit();
    }

    bool opened() const { return opened_; }

    std::optional<Heard> decode(const QString& file) const {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(QFile::encodeName(file)),
                                                                         Mix_FreeChunk);
        if (!chunk) return std::nullopt;
        const std::span samples(reinterpret_cast<const qint16*>(chunk->abuf), chunk->alen / sizeof(qint16));
        // The samples of both channels lie interleaved, so a second is 44100 * 2 = 88200 of them.
        Heard heard{.seconds = double(samples.size()) / (kRate * kChannels)};
        // As an int, the lowest sample, -32768, gives a peak of 32768, which a qint16 could not
        // hold.
        for (const qint16 sample : samples) heard.peak = std::max(heard.peak, std::abs(int(sample)));
        return heard;
    }

private:
    bool opened_ = false;
};

/// The tunes that scenes play as their music, by their names under data/.
QStringList tunes() {
    QStringList names;
    // Finds only names written out as literals in lower case; a name put together by an expression
    // is not matched.
    const QRegularExpression music(R"re(\bmusic:\s*"([a-z]+/sound/[a-z-]+)")re");
    const QString sources = QFileInfo(testFile("")).canonicalFilePath() + "/../src";
    for (QDirIterator file(sources, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        QFile qml(file.next());
        if (!qml.open(QIODevice::ReadOnly)) continue;
        for (const QRegularExpressionMatch& match : music.globalMatch(QString::fromUtf8(qml.readAll()))) {
            if (QFile::exists(contentPath(match.captured(1) + ".ogg"))) names << match.captured(1);
        }
    }
    // Scenes may share a tune, and a repeated name must not help to reach the ten that the test
    // asks for.
    names.removeDuplicates();
    return names;
}

TEST(Sounds, EveryEffectIsHeardAndEveryTuneLoopsForHalfAMinute) {
    const Decoder decoder;
    ASSERT_TRUE(decoder.opened()) << SDL_GetError();
    int files = 0;
    for (QDirIterator file(contentPath(), {"*.ogg"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        const std::optional<Heard> heard = decoder.decode(path);
        ++files;
        ASSERT_TRUE(heard) << path.toStdString() << ": " << SDL_GetError();
        EXPECT_GE(heard->peak, kQuietestPeak) << path.toStdString();
        EXPECT_GT(heard->seconds, 0.05) << path.toStdString();
    }
    // Guards against a wrong or empty folder, where the loop above would pass without checking
    // anything.
    EXPECT_GT(files, 50);

    const QStringList music = tunes();
    EXPECT_GE(music.size(), 10);
    for (const QString& tune : music) {
        // A tune that cannot be decoded counts as zero seconds and so fails here.
        EXPECT_GE(decoder.decode(contentPath(tune + ".ogg")).value_or(Heard()).seconds, kShortestTune)
            << tune.toStdString();
    }
}

}  // namespace
}  // namespace solvira
