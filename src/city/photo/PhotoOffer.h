#pragma once

#include <QQuickItem>

#include "core/permissions/CamPermission.h"
#include "engine/Component.h"

namespace solvira {

/// Leads from a result screen to the photo, by way of the camera permission.
class PhotoOffer : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::CamPermission, gate)
    /// The scene's root, which the permission's explanation covers.
    REF(QQuickItem, scene)

public:
    /// Opens the photo scene, now or as soon as the player allows the camera.
    Q_INVOKABLE void ask();

protected:
    void onEnable() override;

private:
    bool asked_ = false;
};

}  // namespace solvira
