#pragma once

#include "engine/Component.h"

namespace solvira {

/// One of the screens that follow a training round. Its view is built only while it is `shown`.
class TrainingScreen : public solvira::Component {
    Q_OBJECT
    QML_ANONYMOUS
    STATE(bool, shown)

public:
    /// Reads what the screen shows, and shows it.
    virtual void show() { shown = true; }
};

}  // namespace solvira
