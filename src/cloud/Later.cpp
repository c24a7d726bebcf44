/*
 * Posts an action to the context's event loop, at once or when a pause animation ends.
 */
#include "cloud/Later.h"

#include <QPauseAnimation>

namespace solvira {

void later(QObject* context, std::function<void()> action, std::chrono::milliseconds delay) {
    if (delay.count() <= 0) {
        QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
        return;
    }
    // The context owns the pause, so destroying it early also drops the action.
    auto* pause = new QPauseAnimation(static_cast<int>(delay.count()), context);
    QObject::connect(pause, &QAbstractAnimation::finished, context, std::move(action), Qt::QueuedConnection);
    pause->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace solvira
