#pragma once

#include <QtGlobal>
#include <functional>

#include "engine/Event.h"

namespace solvira {

/// The frame loop's time in seconds. Game time runs at the time scale, which lasts across scenes.
class Time {
public:
    static constexpr double kFixedStep = 0.02;

    double now() const {
        catchUp();
        return now_;
    }
    double delta() const { return delta_; }
    double realNow() const {
        catchUp();
        return realNow_;
    }
    double realDelta() const { return realDelta_; }
    double sinceSceneLoad() const { return now() - sceneLoadedAt_; }
    qint64 frame() const { return frame_; }

    double scale() const { return scale_; }
    void setScale(double scale) {
        if (scale == scale_) return;
        // A rest's time so far passed at the old pace.
        catchUp();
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
    void beginScene() { sceneLoadedAt_ = now(); }
    /// Set by the frame loop while it rests: reading the time then first brings it up to date.
    void setCatchUp(std::function<void()> catchUp) { catchUp_ = std::move(catchUp); }
    /// Called by the frame loop after a rest, in which no frame was taken.
    void pass(double realSeconds) {
        realNow_ += realSeconds;
        now_ += realSeconds * scale_;
    }

private:
    void catchUp() const {
        if (catchUp_) catchUp_();
    }

    std::function<void()> catchUp_;
    double scale_ = 1;
    double now_ = 0;
    double delta_ = 0;
    double realNow_ = 0;
    double realDelta_ = 0;
    double sceneLoadedAt_ = 0;
    qint64 frame_ = 0;
};

}  // namespace solvira
