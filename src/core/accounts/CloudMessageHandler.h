#pragma once

#include "engine/Component.h"

namespace solvira {

/// Logs what the push service reports, and does nothing else with it.
class CloudMessageHandler : public Component {
protected:
    void onEnable() override;
};

}  // namespace solvira
