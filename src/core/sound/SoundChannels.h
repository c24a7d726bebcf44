#pragma once

#include "platform/Audio.h"

namespace solvira {

/// Whether the player has left a channel switched on; every channel is, at first.
bool isChannelOn(Audio::Channel channel);
/// Stores the choice and applies it.
void setChannelOn(Audio::Channel channel, bool on);
/// Mutes or unmutes every channel as stored.
void applyStoredChannels();

}  // namespace solvira
