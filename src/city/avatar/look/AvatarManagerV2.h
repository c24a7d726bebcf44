#pragma once

#include "city/avatar/figure/AvatarFigure.h"
#include "city/avatar/look/VisualFixoChar.h"
#include "engine/Component.h"

namespace solvira {

/// Decides what a figure wears: the preset of a place, or the player's own look.
class AvatarManagerV2 : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(solvira::AvatarFigure::Preset, preset, AvatarFigure::OfScene)
    STATE(solvira::Outfit, outfit)

public:
    AvatarManagerV2();

    /// The place whose preset is worn; it keeps its value when nothing names another.
    jogoAtual jogo = jogoAtual::Exercicios;

    const Look& look() const { return look_; }
    /// Redraws the figure in this look. Nothing is stored.
    void wear(const Look& look);
    /// Wears what `preset` asks for.
    void LoadVisualFixo();
    /// Sets `jogo` from `preset`, from the game that runs in the scene, or from the place last visited.
    void VerificarJogo();

protected:
    void onEnable() override;
    void onUpdate(double delta) override;
    /// The stored look changes only by events.
    bool needsFrames() const override { return false; }

private:
    void takeLastPlace();

    Look look_;
    Look stored_;
};

}  // namespace solvira
