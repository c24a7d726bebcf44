/*
 * Stands in for a front camera by drawing its frames. A session is opened only while the outside
 * world has a camera; it then follows the frame loop, sending its listener a drawing or word that
 * the camera is lost.
 */
#include "platform/headless/GeneratedCamera.h"

#include <QPainter>
#include <cmath>

#include "engine/World.h"

namespace solvira {
namespace {

constexpr QSize kFrameSize{640, 480};
constexpr double kSecondsPerFrame = 0.2;

QImage drawFrame(double seconds) {
    QImage frame(kFrameSize, QImage::Format_RGB32);
    frame.fill(QColor("#BFE3F0"));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Puts the origin at the middle of the frame, moved up to 12 pixels to either side by the sine
    // of the time. The ovals below are placed from there, with y growing downwards, and later ones
    // cover earlier ones.
    painter.translate(kFrameSize.width() / 2.0 + 12 * std::sin(seconds), kFrameSize.height() / 2.0);
    const auto oval = [&](const char* colour, QPointF centre, double halfWidth, double halfHeight) {
        painter.setBrush(QColor(colour));
        painter.drawEllipse(centre, halfWidth, halfHeight);
    };
    oval("#4FB0AE", {0, 240}, 150, 150);  // Shoulders
    oval("#B67B51", {0, 80}, 30, 40);     // Neck
    oval("#E9E4DA", {0, -35}, 84, 82);    // Hair
    oval("#CE9468", {0, 0}, 68, 80);      // Face
    oval("#8C5A3C", {0, 36}, 26, 16);     // A smile: what the next oval leaves of this one
    oval("#CE9468", {0, 28}, 30, 16);
    oval("#2B2F55", {-26, -8}, 6, 7);
    oval("#2B2F55", {26, -8}, 6, 7);
    return frame;
}

class GeneratedSession : public FrontCamera::Session {
public:
    GeneratedSession(Headless& outside, FrontCamera::Listener listener)
        : outside_(outside),
          listener_(std::move(listener)),
          frames_(world().frameStarted.subscribe([this] { tick(); })),
          running_(world().holdFrames()) {
        ++outside_.runningCameras;
    }
    ~GeneratedSession() override { --outside_.runningCameras; }

private:
    // Sends at most five frames a second: after one at 10.0 s, ticks before 10.2 s do nothing. The
    // next time is counted from now, so a stalled loop is not followed by a burst.
    void tick() {
        const double now = service<Time>().realNow();
        if (now < nextFrame_) return;
        nextFrame_ = now + kSecondsPerFrame;
        // Read anew for each frame, so a run can take the camera away during a session.
        if (outside_.hasCamera) {
            listener_.onFrame(drawFrame(now));
        } else {
            listener_.onLost();
        }
    }

    Headless& outside_;
    FrontCamera::Listener listener_;
    Subscription frames_;
    Subscription running_;
    double nextFrame_ = 0;
};

}  // namespace

std::unique_ptr<FrontCamera::Session> GeneratedCamera::open(Listener listener) {
    return outside_.hasCamera ? std::make_unique<GeneratedSession>(outside_, std::move(listener)) : nullptr;
}

}  // namespace solvira
