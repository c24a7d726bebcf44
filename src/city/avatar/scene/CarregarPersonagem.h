#pragma once

#include "city/avatar/figure/AvatarFigure.h"
#include "engine/Component.h"

#include <QQmlListProperty>

namespace solvira {

/// Shows a scene's figures, whichever sex is stored, and names the one that the scene is to animate.
class CarregarPersonagem : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> playerFem READ playerFem)
    /// The last figure among them; the city strip binds its walker to this.
    REF(solvira::AvatarFigure, playerAnimator)

public:
    QQmlListProperty<QQuickItem> playerFem() { return {this, &playerFem_}; }

protected:
    void onEnable() override;

private:
    QList<QQuickItem*> playerFem_;
};

}  // namespace solvira
