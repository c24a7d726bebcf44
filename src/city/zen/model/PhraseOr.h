#pragma once

#include "engine/text/Phrases.h"

namespace solvira {

/// The text of a key that is made from a name, and so may be missing.
inline QString phraseOr(const QString& key, const QString& fallback) {
    return service<Phrases>().has(key) ? phrase(key) : fallback;
}

}  // namespace solvira
