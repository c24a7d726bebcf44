#pragma once

#include "platform/FrontCamera.h"

namespace solvira {

/// The camera through Qt Multimedia, whose back end loads when a camera is first opened.
class DesktopCamera : public FrontCamera {
public:
    std::unique_ptr<Session> open(Listener listener) override;
};

}  // namespace solvira
