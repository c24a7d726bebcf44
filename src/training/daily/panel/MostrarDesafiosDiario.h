#pragma once

#include "engine/Component.h"

namespace solvira {

/// The challenge panel's own state: its streak marks and its closing.
class MostrarDesafiosDiario : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, diasEmSequencia)
    /// The closing animation plays; it ends by calling `desactiveObject`.
    STATE(bool, closing)

public:
    Q_INVOKABLE void closeAnim() { closing = true; }
    Q_INVOKABLE void desactiveObject();
    /// The scene should hide the panel.
    Q_SIGNAL void closed();

protected:
    void onEnable() override;
    void onStart() override;

private:
    void showStreak();
};

}  // namespace solvira
