#pragma once

#include "city/avatar/figure/AvatarFigure.h"
#include "city/exercises/Movement.h"
#include "engine/Component.h"

namespace solvira {

/// Makes a figure show a movement of the table, on game time.
class Manequim : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarFigure, figure)
    /// Empty for rest.
    STATE(QString, movement)
    /// As in Movement and MovementStep. The view stays as it was while the figure rests.
    STATE(QString, view, "upper")
    STATE(QString, arrow)

protected:
    void onAwake() override;
    void onUpdate(double delta) override;
    /// While a movement plays, and for the step that takes the figure to rest.
    bool needsFrames() const override { return !movement->isEmpty() || playing_ != *movement; }

private:
    void pose(const Joints& joints);

    QString playing_;
    double elapsed_ = 0;
    Joints posed_;
};

}  // namespace solvira
