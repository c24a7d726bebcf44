#pragma once

#include <QObject>
#include <functional>

#include "engine/Event.h"

namespace solvira {

/// Storage stands for both reading and writing the player's own pictures.
enum class Permission { Camera, Storage };

/// What the player has allowed the app to use.
class Permissions {
public:
    using Answer = std::function<void(bool granted)>;

    virtual ~Permissions() = default;

    virtual bool granted(Permission permission) const = 0;
    /// Asks the player, unless it is already granted; `answer` is dropped when `context` is gone by then.
    virtual void request(Permission permission, QObject* context = nullptr, Answer answer = {}) = 0;
    /// Records a decision without asking, as the system's settings would.
    virtual void setGranted(Permission permission, bool granted) = 0;

    /// Raised after a permission was granted or withdrawn.
    Event<> changed;
};

}  // namespace solvira
