#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace solvira {

/// Runs `action` from the event loop, unless `context` is destroyed first. A `delay` is measured on the animation
/// clock, which tests drive by hand and the game's time scale does not touch.
void later(QObject* context, std::function<void()> action, std::chrono::milliseconds delay = {});

}  // namespace solvira
