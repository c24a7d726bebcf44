#pragma once

#include <deque>

#include "games/puzzles/origami/board/OrigamiBoard.h"
#include "games/puzzles/origami/rope/LineController.h"

namespace solvira {

/// Follows the finger over the board and links the figures that it enters. Points are in world units.
class OrigamiChain : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::OrigamiBoard, board)
    REF(solvira::LineController, rope)

public:
    /// A chain of this many figures has been collected.
    Event<int> AcertoSequencia;

    /// The chain's slots, in order.
    const std::vector<int>& seguenciaObj() const { return chain_; }

    /// The finger comes down, or moves while it is down.
    Q_INVOKABLE void SegurarClick(QPointF point);
    Q_INVOKABLE void liftFinger();

protected:
    void onEnable() override;
    void onUpdate(double delta) override;
    /// While a finger is down or a chain is being drawn.
    bool needsFrames() const override { return finger_ || !candidates_.empty() || !chain_.empty(); }

private:
    void noteEnteredFigure();
    void GetOrigami();
    void AddSeguencia(int slot);
    void removeLast();
    void CruzouaLinha();
    /// Ends the chain, and collects it when it is long enough.
    void SoltarClick();
    void clear();

    std::optional<QPointF> finger_;
    int slotUnderFinger_ = 0;
    std::vector<int> chain_;
    /// Figures entered while the rope was still catching up; a quick finger loses none of them.
    std::deque<int> candidates_;
};

}  // namespace solvira
