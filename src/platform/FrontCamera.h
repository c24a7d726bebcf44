#pragma once

#include <QImage>
#include <functional>
#include <memory>

namespace solvira {

/// The camera that faces the player. Scenes show it through the CameraFeed item.
class FrontCamera {
public:
    /// The camera runs for as long as its session lives.
    struct Session {
        virtual ~Session() = default;
    };
    struct Listener {
        std::function<void(const QImage& uprightFrame)> onFrame;
        std::function<void()> onLost;  ///< The camera is busy, broken or was unplugged.
    };

    virtual ~FrontCamera() = default;

    /// Starts the first front-facing camera, else the default one; null when the device has none.
    virtual std::unique_ptr<Session> open(Listener listener) = 0;
};

}  // namespace solvira
