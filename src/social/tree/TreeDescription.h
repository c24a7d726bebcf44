#pragma once

#include "engine/Component.h"

namespace solvira {

/// The ways out of the scene that introduces the tree.
class TreeDescription : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the tree with its tutorial.
    Q_INVOKABLE void ReverTutorial();
    /// Returns to the hub; to its training panel when the tree was entered as the day's task.
    Q_INVOKABLE void voltar();
};

}  // namespace solvira
