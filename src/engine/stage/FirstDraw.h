#pragma once

#include "engine/Component.h"

namespace solvira {

/// Turns `done` once the scene that it is declared in has been put on the screen, and the world has stepped twice. What
/// may come a moment later, such as a notice that opens by itself and fades in, waits for it and stays out of the frame
/// that brings the scene on.
class FirstDraw : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, done)

protected:
    void onStart() override;

private:
    Routine stepTwice();
    void finishIfDue();

    bool drawn_ = false;
    bool stepped_ = false;
};

}  // namespace solvira
