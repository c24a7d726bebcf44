#pragma once

#include "games/puzzles/origami/OrigamiScore.h"
#include "games/puzzles/origami/TutorialOrigami.h"
#include "games/puzzles/origami/board/OrigamiChain.h"
#include "training/level/ManagerBase.h"

namespace solvira {

/// The origami game: collect enough figures before the time runs out. It pays no coins and has no tier screen. Its
/// training level and its analytics count the levels from 0.
class GameManagerOrigami : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::OrigamiBoard, board)
    REF(solvira::OrigamiChain, chain)
    REF(solvira::OrigamiUi, origamiUi)
    REF(solvira::TutorialOrigami, origamiTutorial)
    /// The figures collected in this level.
    STATE(int, totalOrigamis)
    /// The goal has been reached.
    STATE(bool, completeFase)

public:
    GameManagerOrigami() : ManagerBase(Jogo::Origami) {}

    const OrigamiLevel& currentLevel() const;
    const OrigamiCombos& combos() const { return combos_; }

    void TaskOnClick() override { ProximaFase(); }
    /// Notes the level before the highest training level as the one to train again.
    Q_INVOKABLE void RefazerTreino();
    /// Makes the next level the training level, unless that is higher already.
    Q_INVOKABLE void ConcluirTreino();

protected:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override { eventoLevelQuit(); }

    void LoadTrainingData() override;
    void Acaboujogo() override;
    void CalculaPontuacao() override;
    LevelEvents eventValues() const override;

private:
    void countChain(int length);
    void addToTotal(int figures);
    void VerificaVitoria();
    void lose();
    void storeWin(int secondsUsed);
    void ProximaFase();
    int secondsLeft() const;

    OrigamiCombos combos_;
    int score = 0;
};

}  // namespace solvira
