/*
 * Opens a camera through Qt Multimedia and feeds its frames to a listener as images.
 * DesktopCamera::open picks the device and returns a session, or null without a camera. Capture
 * lasts as long as the session object: frames run from the camera through the capture session to
 * the sink, whose signal converts them for onFrame, and a camera error ends in onLost.
 */
#include "platform/desktop/DesktopCamera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>

#include "engine/Log.h"

namespace solvira {
namespace {

// Every frame is converted on the processor, so a modest size is preferred.
constexpr int kWantedFrameHeight = 720;
constexpr float kSmoothFrameRate = 20;

QCameraDevice frontOrDefaultCamera() {
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.position() == QCameraDevice::FrontFace) return device;
    }
    return QMediaDevices::defaultVideoInput();
}

QCameraFormat bestFormat(const QList<QCameraFormat>& formats) {
    const auto shortcomings = [](const QCameraFormat& format) {
        // Pairs compare by rate first, and false sorts before true: 640x480 at 30 frames (false,
        // 240) beats 1280x720 at 10 (true, 0). Among equally smooth formats, the height nearest
        // 720 wins.
        return std::pair(format.maxFrameRate() < kSmoothFrameRate,
                         std::abs(format.resolution().height() - kWantedFrameHeight));
    };
    return formats.isEmpty() ? QCameraFormat() : std::ranges::min(formats, {}, shortcomings);
}

class CaptureSession : public QObject, public FrontCamera::Session {
public:
    CaptureSession(const QCameraDevice& device, const FrontCamera::Listener& listener) : camera_(device) {
        connect(&sink_, &QVideoSink::videoFrameChanged, this, [listener](const QVideoFrame& frame) {
            if (const QImage image = frame.toImage(); !image.isNull()) listener.onFrame(image);
        });
        connect(&camera_, &QCamera::errorOccurred, this, [listener](QCamera::Error, const QString& problem) {
            logWarning("The camera stopped: " + problem);
            listener.onLost();
        });
        camera_.setCameraFormat(bestFormat(device.videoFormats()));
        capture_.setCamera(&camera_);
        capture_.setVideoSink(&sink_);
        // Started last, with handlers, format and sink in place, so that an early frame or error
        // is not missed.
        camera_.start();
    }

    ~CaptureSession() override {
        // Disconnected before the stop, so that stopping cannot call a listener whose owner is
        // letting go.
        sink_.disconnect(this);
        camera_.disconnect(this);
        camera_.stop();
    }

private:
    // Members are destroyed in reverse order, so capture_ goes while the camera and sink it points
    // to still exist.
    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession capture_;
};

}  // namespace

std::unique_ptr<FrontCamera::Session> DesktopCamera::open(Listener listener) {
    const QCameraDevice device = frontOrDefaultCamera();
    if (!device.isNull()) return std::make_unique<CaptureSession>(device, listener);
    logInfo("There is no camera");
    return nullptr;
}

}  // namespace solvira
