#pragma once

#include "engine/Component.h"

namespace solvira {

/// Reopens the challenge panel for a player who comes back from a challenge, and resets the unfinished ones.
class MostrarDesafioCompleto : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MostrarDesafioCompleto(QObject* parent = nullptr);

    Q_INVOKABLE void ResetaTreino();
    /// The scene should show its challenge panel.
    Q_SIGNAL void painelDesafios();

protected:
    void onStart() override;
};

}  // namespace solvira
