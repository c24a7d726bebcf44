#pragma once

#include "engine/flowchart/Flowchart.h"
#include "games/puzzles/garden/GridMove.h"

namespace solvira {

/// Watches level 1 for its flowchart, and holds what the tutorial highlights, allows and points at. It lasts until it
/// is skipped or disabled.
class TutorialHandlerSokogarden : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Destaque { Nada, Vasos, Terras, Obstaculos, Landmark };
    Q_ENUM(Destaque)

    REF(solvira::Flowchart, flowchart)
    REF(solvira::GridMove, player)
    STATE(bool, active)
    STATE(Destaque, destaque, Nada)
    /// The cell to which the player is asked to walk.
    STATE(QPointF, landMark, 2, 2)
    /// The one walking button that works, or `None` for all.
    STATE(solvira::WalkAxes::Direction, onlyButton, WalkAxes::None)
    /// The walking button under the pointing hand.
    STATE(solvira::WalkAxes::Direction, indicador, WalkAxes::None)

public:
    Q_INVOKABLE void InicioTutorial() { active = true; }
    /// Allows one walking button, and points at it.
    Q_INVOKABLE void ShowBotoesControle(solvira::WalkAxes::Direction button);
    /// Shows the landmark and frees the pad; a player who has not got there in a while is shown the way.
    Q_INVOKABLE void MostrarLandmark();
    Q_INVOKABLE void clickSkipTutorial();

protected:
    void onEnable() override { listen(BoxPush::plantou, &TutorialHandlerSokogarden::vasosPlantados); }
    void onDisable() override { clickSkipTutorial(); }
    void onLateUpdate() override;
    /// The gardener's place only changes while he walks, which keeps the frames coming; the way is shown by an alarm.
    /// A frame is still owed while a step of the lesson waits to be taken where he stands.
    bool needsFrames() const override;

private:
    void vasosPlantados(int change);
    void GuiaPlayer();
    /// The walking button that leads towards the landmark from where he stands.
    WalkAxes::Direction wayToLandmark() const;
    bool standsAt(QPointF world) const;

    int _numeroDeVasosPlantados = 0;
    int _plantouQuantasVezes = 0;
    bool guiding_ = false;
};

}  // namespace solvira
