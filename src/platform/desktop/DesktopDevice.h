#pragma once

#include <QObject>
#include <optional>

#include "platform/Device.h"

namespace solvira {

class DesktopDevice : public QObject, public Device {
public:
    Language language() const override;
    /// Asks the desktop's screen saver, if there is one; it lets go by itself when the app ends.
    void keepScreenAwake(bool awake) override;

private:
    void inhibitScreenSaver();

    bool awake_ = false;
    bool asking_ = false;
    std::optional<uint> inhibition_;
};

}  // namespace solvira
