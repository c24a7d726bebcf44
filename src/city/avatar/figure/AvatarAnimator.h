#pragma once

#include "city/avatar/figure/AvatarFigure.h"
#include "engine/Component.h"

namespace solvira {

/// Runs a figure's animation on game time, so that it stops with the game. A figure that stands still needs no frames.
class AvatarAnimator : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarFigure, figure)

public:
    explicit AvatarAnimator(QObject* parent = nullptr);

protected:
    void onUpdate(double delta) override {
        if (figure) figure->advance(delta);
    }
    bool needsFrames() const override { return figure && figure->isMoving(); }

private:
    /// Wakes the frame loop whenever the figure may begin to move.
    void follow();

    QMetaObject::Connection restarted_;
    QMetaObject::Connection speedChanged_;
};

}  // namespace solvira
