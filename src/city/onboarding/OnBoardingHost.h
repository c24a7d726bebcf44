#pragma once

#include "city/onboarding/OnBoarding.h"
#include "engine/World.h"

namespace solvira {

/// Starts the first run when the "OnBoarding" scene opens, or hands the scene over to the one that is running.
class OnBoardingHost : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Null before the scene awakes and after the flow has ended.
    REF(solvira::OnBoarding, flow)

protected:
    void onAwake() override {
        if (OnBoarding* running = OnBoarding::instance()) {
            running->reenter();
            flow = running;
        } else {
            flow = world().addPersistent<OnBoarding>();
        }
    }
};

}  // namespace solvira
