#pragma once

#include "engine/Json.h"

namespace solvira {

/// What the running app holds and has sent: its scene, save, preferences, events, notifications and sounds.
Json appState();

}  // namespace solvira
