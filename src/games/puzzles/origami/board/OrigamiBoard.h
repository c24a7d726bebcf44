#pragma once

#include <QSizeF>
#include <QVariant>

#include "engine/Component.h"
#include "games/puzzles/origami/DificuldadeOrigami.h"
#include "games/puzzles/origami/board/Origami.h"

namespace solvira {

/// Keeps the slots filled: figures drop in at the top, fall, and vanish when they are collected.
class OrigamiBoard : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF cell READ cell CONSTANT)
    STATE(int, altura)
    /// Every `Origami`, on the board or not.
    STATE(QVariantList, figures)
    /// Nothing moves and nothing can be touched.
    STATE(bool, pause)
    /// The last settling check found figures moving, so no chain can be drawn.
    STATE(bool, pauseConectGm)
    /// The cool-down after a chain is over.
    STATE(bool, delayClick, true)
    /// The notice that a stuck board is being loosened.
    STATE(bool, reorganizando)

public:
    Event<> figureCollected;

    /// Draws the level's shapes and starts to fill the slots.
    void setUp(const OrigamiLevel& level);

    QSizeF cell() const { return TargetsMovimentos::kCell; }
    const TargetsMovimentos& targets() const { return targets_; }
    BoardLayout layout() const;
    /// Null for an empty slot.
    Origami* figureAt(int slot) const { return occupants_[slot - 1]; }
    bool topIsEmpty() const;
    /// The slots of a chain that could be made when the board was last full.
    const std::vector<int>& origamisConexao() const { return origamisConexao_; }

    bool acceptsChains() const { return !pause && !pauseConectGm && delayClick; }
    /// The slot of the resting figure under a world point, or 0.
    int touchedSlot(QPointF point) const;

    /// Collects the figures of a chain, and starts the cool-down.
    void collectChain(const std::vector<int>& chain);
    /// `row` counts from 0.
    void collectRow(int row);

    void Pause() { pause = true; }
    void Unpause() {
        pause = false;
        keepRefilling();
    }

protected:
    void onUpdate(double delta) override;
    /// While a figure falls, or the board tells of a reshuffle; refills wait on alarms.
    bool needsFrames() const override;

private:
    void SorteioCoreForma(int formas);
    void PosicaoLivre();
    void CriarNovoOrigami(int slot);
    void ReorganizaOrigami();
    void descerOrigami(Origami& figure, double delta);
    void DestroyOrigami(int slot);
    void remove(int slot);
    void PauseConect();
    int figureCount() const;

    TargetsMovimentos targets_;
    int cores_ = 0;
    std::vector<int> formasSorteadas;
    /// By slot number - 1.
    std::vector<Origami*> occupants_;
    std::vector<Origami*> spare_;
    std::vector<int> origamisConexao_;
    double noticeSeconds_ = 0;
    RoutineHandle settlingCheck_;
    /// The refills keep the rhythm that began with the level, and wait for the next beat while a column's top is empty.
    void keepRefilling();
    double refillsSince_ = 0;
    RoutineHandle refill_;
};

}  // namespace solvira
