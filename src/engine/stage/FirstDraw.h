#pragma once

#include "engine/Component.h"

namespace solvira {

/// Turns `done` once the scene that it is declared in has been drawn. What may come a moment later, such as a notice
/// that opens by itself and fades in, waits for it and stays out of the frame that brings the scene on.
class FirstDraw : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, done)

protected:
    void onStart() override;

private:
    Routine waitForTheDrawing();
};

}  // namespace solvira
