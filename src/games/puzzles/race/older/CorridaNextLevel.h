#pragma once

#include "engine/Component.h"

namespace solvira {

/// The "next level" button of earlier versions. It knows no last level, and so leads into the endless race.
class CorridaNextLevel : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Moves the race's level key on by one.
    static void advanceLevelKey();
    /// Moves the key on and opens the race at once.
    Q_INVOKABLE void onClick() const;
};

}  // namespace solvira
