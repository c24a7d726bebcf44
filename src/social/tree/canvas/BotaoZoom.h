#pragma once

#include "social/tree/canvas/Drag_Family.h"

namespace solvira {

/// The zoom buttons.
class BotaoZoom : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Drag_Family, container)
    /// The share by which one press enlarges or shrinks.
    STATE(double, scale, 0.2)

public:
    Q_INVOKABLE void ZoomIn() {
        if (container->zoom < kLargest) container->setZoom(container->zoom * (1 + scale));
    }

    Q_INVOKABLE void ZoomOut() {
        if (container->zoom > kSmallest) container->setZoom(container->zoom * (1 - scale));
    }

private:
    static constexpr double kLargest = 2.5;
    static constexpr double kSmallest = 0.15;
};

}  // namespace solvira
