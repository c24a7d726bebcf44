/*
 * Listens to the current figure so that one at rest can wake the frame loop, dropping the previous
 * figure's connections first.
 */
#include "city/avatar/figure/AvatarAnimator.h"

#include "engine/World.h"

namespace solvira {

AvatarAnimator::AvatarAnimator(QObject* parent) : Component(parent) {
    connect(this, &AvatarAnimator::figureChanged, this, &AvatarAnimator::follow);
}

void AvatarAnimator::follow() {
    disconnect(restarted_);
    disconnect(speedChanged_);
    if (!figure) return;
    const auto wake = [] { world().askForFrames(); };
    restarted_ = connect(figure, &AvatarFigure::restarted, this, wake);
    speedChanged_ = connect(figure, &AvatarFigure::speedChanged, this, wake);
    // The new figure may already be moving, with no signal to come.
    wake();
}

}  // namespace solvira
