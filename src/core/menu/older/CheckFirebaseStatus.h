#pragma once

#include "engine/Component.h"

namespace solvira {

/// The older status panel: a loading text until the cloud services are ready, then the buttons, and the loading panel
/// once the player is signed in and has accepted the older privacy panel.
class CheckFirebaseStatus : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, loadingText, true)
    STATE(bool, buttons)
    STATE(bool, painelLoading)

protected:
    void onEnable() override;
    void onFixedUpdate() override;
    /// What it asks about changes by replies from the cloud and by touches, each of which is followed by frames.
    bool needsFrames() const override { return false; }
};

}  // namespace solvira
