#pragma once

#include <QtGlobal>

#include "engine/Event.h"

namespace solvira {

/// The frame loop's time in seconds. Game time runs at the time scale, which lasts across scenes.
class Time {
public:
    static constexpr double kFixedStep = 0.02;

    double now() const { return now_; }
    double delta() const { return delta_; }
    double realNow() const { return realNow_; }
    double realDelta() const { return realDelta_; }
    double sinceSceneLoad() const { return now_ - sceneLoadedAt_; }
    qint64 frame() const { return frame_; }

    double scale() const { return scale_; }
    void setScale(double scale) {
        if (scale == scale_) return;
        scale_ = scale;
        scaleChanged();
    }

    Event<> scaleChanged;

    /// Called by the frame loop.
    void beginFrame(double realSeconds) {
        realDelta_ = realSeconds;
        delta_ = realSeconds * scale_;
        realNow_ += realDelta_;
        now_ += delta_;
        ++frame_;
    }
    void beginScene() { sceneLoadedAt_ = now_; }

private:
    double scale_ = 1;
    double now_ = 0;
    double delta_ = 0;
    double realNow_ = 0;
    double realDelta_ = 0;
    double sceneLoadedAt_ = 0;
    qint64 frame_ = 0;
};

}  // namespace solvira
