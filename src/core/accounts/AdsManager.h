#pragma once

#include "engine/Component.h"

namespace solvira {

/// Starts the advertising service. The game never asks it for an advertisement.
class AdsManager : public Component {
protected:
    void onAwake() override;
};

}  // namespace solvira
