#pragma once

#include <optional>

#include "engine/Stopwatch.h"
#include "games/puzzles/sequence/ImasRound.h"
#include "training/level/ManagerBase.h"
#include "training/level/RepeatCounter.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

/// The sequence game: magnets light up one after another, and the player presses them in the same order.
class ImasManager : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Stage { Waiting, Playback, Answering, Offer };
    Q_ENUM(Stage)
    enum Mark { NoMark, CheckAcerto, CheckErro };
    Q_ENUM(Mark)

    REF(solvira::MoedasHandler, moedasHandlerChance)
    REF(solvira::MoedasHandler, moedasHandlerRepeteco)
    STATE(Stage, stage, Waiting)
    /// By magnet id: its instrument, and its place on the door.
    STATE(QStringList, magnets)
    STATE(QList<int>, spawnPoints)
    /// The id of the magnet that is lit, or -1.
    STATE(int, lit, -1)
    /// The verdict on the last answer, until the next sequence begins.
    STATE(Mark, mark, NoMark)
    STATE(int, sequenciaAtual, 1)
    STATE(int, totalSequencias)
    STATE(int, chances)
    STATE(int, remainingChances)
    /// A replay may be bought: a sequence has been played and not yet begun.
    STATE(bool, offersReplay)
    /// The tutorial holds the start.
    STATE(bool, naoIniciarPTutorial)

    ImasManager() : ManagerBase(Jogo::Imas) {}

    /// The start control.
    Q_INVOKABLE void BotaoIniciar01();
    Q_INVOKABLE void ClicouIma(int numero);
    /// Lights a magnet for a moment, with its sound.
    void DestacarIma(int numero);
    /// The answers of the two coin panels.
    Q_INVOKABLE void MaisUmaChance();
    Q_INVOKABLE void ClicouCancelarChanceAMais();
    Q_INVOKABLE void Repeteco();

    const ImasRound& round() const { return *round_; }

protected:
    void onStart() override;
    void onDestroy() override { rememberAsPreviousScreen(); }
    void Acaboujogo() override;
    void CalculaPontuacao() override;
    void GameOverLivre(bool won) override;
    void GameOverTreino(bool won) override;
    void Reiniciou() override;
    LevelEvents eventValues() const override;

private:
    const ImasLevel& imasLevelDesign() const;
    void InstanciarImas();
    Routine Sequencia();
    void takeWrongNote();
    void capStars(int most) { estrelas = std::min(*estrelas, most); }

    std::optional<ImasRound> round_;
    RepeatCounter repeats_{"VezesImas", "UltimaImas"};
    RoutineHandle unlighting_;
    /// Runs from the first press after a playback until the next playback.
    Stopwatch elapsedTime;
    void podeContarTempo(bool counts) { counts ? elapsedTime.start() : elapsedTime.stop(); }
    int maisUmaChanceQtd = 0;
    int repetecoQtd = 0;
    int pts = 0;
    bool venceu = false;
};

}  // namespace solvira
