#pragma once

#include <QQuickItem>

#include "engine/Component.h"

namespace solvira {

/// Fits a camera to tall screens, and can make it follow an item. The camera binds to `size` and `position`.
class ScaleCameraWithCanvas : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QSize, defaultResolution, 1080, 1920)
    STATE(double, defaultCameraSize, 6.81)
    REF(QQuickItem, objetoParaSeguir)
    STATE(bool, seguirObj, false)
    /// Half the height in view, in world units.
    STATE(double, size, 6.81)
    STATE(QPointF, position)

public:
    double sizeFor(QSize screen) const;

protected:
    void onLateUpdate() override;
    /// The screen's size changes only by events; an item that it follows may move in any frame.
    bool needsFrames() const override { return seguirObj && objetoParaSeguir; }
};

}  // namespace solvira
