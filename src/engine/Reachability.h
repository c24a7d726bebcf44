#pragma once

#include "engine/Event.h"

namespace solvira {

/// Whether the device can reach the network.
class Reachability {
public:
    bool isOnline() const { return online_; }

    void setOnline(bool online) {
        if (online == online_) return;
        online_ = online;
        changed(online);
    }

    Event<bool> changed;

private:
    bool online_ = true;
};

}  // namespace solvira
