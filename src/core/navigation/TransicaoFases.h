#pragma once

#include "engine/Component.h"

namespace solvira {

struct SceneLoad;

/// Changes scene with the current scene's fade, or at once when the scene has none.
void goToScene(const QString& nameScene);

/// The scene change with a fade. Transicao.qml draws it, and every AppScene has one.
class TransicaoFases : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The curtain closes, and calls mudaDeFase when it is shut.
    STATE(bool, fadeIn, false)
    /// The curtain closes without that call.
    STATE(bool, fadeInSemEvento, false)
    /// The first run's own screens open without the curtain.
    STATE(bool, hidden, false)

public:
    /// Raised when the fade ends.
    Event<TransicaoFases*> OnTransitionFinish;

    /// Fades and loads; the scene switches when the fade ends, or after 0.6 s. A second call switches at once.
    Q_INVOKABLE void ChangeScene(const QString& nameScene);
    /// Plays the fade without loading anything.
    Q_INVOKABLE void FadeIn();
    /// Loads a scene and holds it until a fade ends.
    Q_INVOKABLE void LoadSceneWithoutChanging(const QString& nameScene);
    /// The fade has ended: lets the held scene take over.
    Q_INVOKABLE void mudaDeFase();
    Q_INVOKABLE QString nomeCenaAtual() const;

    /// Whether this scene is already on its way out.
    bool abrindoCena() const { return carregarCena != nullptr; }

protected:
    void onAwake() override;

private:
    Routine activateAfterFade();

    std::shared_ptr<SceneLoad> carregarCena;
};

}  // namespace solvira
