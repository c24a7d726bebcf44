#pragma once

#include "platform/FrontCamera.h"
#include "platform/headless/Headless.h"

namespace solvira {

/// A camera whose frames show a drawn figure swaying in step with the frame loop.
class GeneratedCamera : public FrontCamera {
public:
    explicit GeneratedCamera(Headless& outside) : outside_(outside) {}

    std::unique_ptr<Session> open(Listener listener) override;

private:
    Headless& outside_;
};

}  // namespace solvira
