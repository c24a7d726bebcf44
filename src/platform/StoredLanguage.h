#pragma once

#include "engine/Event.h"

namespace solvira {

/// Keeps the phrase table's language in the preferences. The first start takes the device's language.
class StoredLanguage {
public:
    /// Holds "Portuguese" or "English".
    static constexpr auto kKey = "currentLanguage";

    StoredLanguage();

private:
    Subscription changes_;
};

}  // namespace solvira
