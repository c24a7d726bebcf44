#include "platform/desktop/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <QLibrary>
#include <mutex>

namespace solvira {
namespace {

constexpr int kWordsPerMinute = 145;  // The default, 175, is hurried for our players.

int collectSamples(short* samples, int count, espeak_EVENT* events) {
    auto& collected = static_cast<Speech*>(events->user_data)->samples;
    if (samples) collected.insert(collected.end(), samples, samples + count);
    return 0;
}

// A function of the loaded library, with the type that its header declares.
#define ESPEAK(function) reinterpret_cast<decltype(&function)>(library_.resolve(#function))

/// The library keeps its state in globals and cannot be started twice, so there is one of these for the process.
class ESpeak {
public:
    ESpeak() {
        if (!library_.load()) return;
        sampleRate_ = ESPEAK(espeak_Initialize)(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (sampleRate_ > 0) ESPEAK(espeak_SetSynthCallback)(collectSamples);
    }

    Speech say(const QByteArray& text, const char* voice) {
        const std::lock_guard lock(mutex_);
        Speech speech{sampleRate_};
        if (sampleRate_ <= 0 || ESPEAK(espeak_SetVoiceByName)(voice) != EE_OK) return speech;
        ESPEAK(espeak_SetParameter)(espeakRATE, kWordsPerMinute, 0);
        ESPEAK(espeak_Synth)
        (text.constData(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech);
        return speech;
    }

private:
    QLibrary library_{"espeak-ng", 1};
    std::mutex mutex_;
    int sampleRate_ = 0;
};

}  // namespace

Speech synthesizeSpeech(const QString& text, Language language) {
    static ESpeak eSpeak;
    return eSpeak.say(text.toUtf8(), language == Language::Portuguese ? "pt-br+f3" : "en-us+f3");
}

}  // namespace solvira
