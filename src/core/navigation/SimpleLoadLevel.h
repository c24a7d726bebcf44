#pragma once

#include "engine/Component.h"
#include "engine/stage/Scenes.h"

namespace solvira {

/// Loads a scene at once when its object is tapped.
class SimpleLoadLevel : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, levelName)

public:
    Q_INVOKABLE void click() { scenes().load(levelName); }
};

}  // namespace solvira
