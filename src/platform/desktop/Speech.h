#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/text/Phrases.h"

namespace solvira {

/// Mono 16-bit sound.
struct Speech {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

/// Says `text` with eSpeak NG, which is loaded on the first call; empty when it is not installed.
/// Takes tens of milliseconds, and may be called from any thread.
Speech synthesizeSpeech(const QString& text, Language language);

}  // namespace solvira
