#pragma once

#include "engine/Component.h"

namespace solvira {

/// The scene changes that buttons ask for, among them the way into and out of the day's training game.
class changeSceneButton : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChangeSceneButton)

public:
    /// Raised by an animation, through animatioHandler.
    static inline StaticEvent<> passOn;

    Q_INVOKABLE void changeScene(const QString& nameScene);
    /// Changes at once, without the fade.
    Q_INVOKABLE void TransicaoFase(const QString& nameScene);
    Q_INVOKABLE void animatioHandler() { passOn(); }

    /// Opens the description of the game in training, or the hub when there is none.
    Q_INVOKABLE void ChangeSceneTreino();
    /// Opens the game in training, or `nameScene` when there is none; the first run goes to its trial games.
    Q_INVOKABLE void ChangeSceneTreino(const QString& nameScene);
    Q_INVOKABLE void ChangeSceneSoko() { ChangeSceneTreino("Seleciona_Sokogarden"); }
    /// Leaves a description or selector: for the hub's training panel in training, else for free play.
    Q_INVOKABLE void ChanceSceneBack();
};

}  // namespace solvira
