#pragma once

#include "engine/flowchart/Flowchart.h"
#include "games/puzzles/origami/OrigamiUi.h"

namespace solvira {

/// Tells the scene's flowchart which lesson is due, and moves the hand that shows the first chain.
class TutorialOrigami : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchartTutorial)
    REF(solvira::OrigamiBoard, board)
    REF(solvira::OrigamiUi, origamiUi)
    STATE(bool, pointing)
    /// The fingertip, in world units.
    STATE(QPointF, pointer)

public:
    /// Starts the lesson of a level (from 1), if it has one.
    void Tutorial(int level, bool training);

    /// Shows the hand going over a possible chain, again and again, until a figure is collected.
    Q_INVOKABLE void IndicarOrigamis();
    /// Explains the row cut, the first time ever.
    Q_INVOKABLE void RemoverLinha();
    Q_INVOKABLE void PulatTutorial();

protected:
    void onEnable() override;

private:
    Routine AnimacaoIndicador();
    Routine movePointer(QPointF to);
    void Contador();
    void hidePointer();
    void sendAfter(double delay, const QString& message);

    /// On the first level, until the first figure is collected or the lesson is skipped.
    bool inicio_ = false;
};

}  // namespace solvira
