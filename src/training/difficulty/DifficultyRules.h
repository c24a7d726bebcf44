#pragma once

#include <vector>

#include "training/difficulty/DificuldadesClass.h"

namespace solvira {

/// A training round of a game that is judged by hits, errors and time.
struct TimedRound {
    int acertos = 0;
    int erros = 0;
    double segundos = 0;
    int vezesNaFase = 0;
    int veryFastRun = 0;  ///< perfect, very fast rounds in a row before this one

    /// Infinite without answers, and not a number when no time has passed either.
    double timePerAnswer() const;
    int hitPercentage() const;
};

/// What the tier and the row of the level just played add to its game's thresholds.
struct TierRules {
    double multiplicadorDif = 1;
    double somaTempo = 0;
    acertouTudo acertouDifs;
    errouMuito errouPontuacao;

    double expectedTime(const DificuldadesClass& row) const { return row.tempoMinimo * multiplicadorDif + somaTempo; }
};

struct DifficultyStep {
    int delta = 0;
    int veryFastRun = 0;      ///< the run, this round included
    const char* reason = "";  ///< for the log; may be empty
};

/// The rule of the kittens and the magnets.
DifficultyStep hitAndErrorStep(const TimedRound& round, const DificuldadesClass& row, const TierRules& tier);

/// The rule of the race and the market.
DifficultyStep percentageStep(const TimedRound& round, const DificuldadesClass& row, const TierRules& tier);

/// `delta`, or what takes `difAtual` to level 1 when it would go lower.
int deltaStoppingAtFirstLevel(int difAtual, int delta);

/// Origami levels gained with `tempoRestante` of `tempoLevel` seconds left.
int deltaOrigami(int tempoLevel, int tempoRestante);

struct RoundContador {
    bool venceu = false;
    double maxTime4Bonus = 0;
    double tempoClick = 0;
    int numeroCartasCertas = 0;
    int numeroAcertos = 0;
    int numeroErros = 0;
    int resposta = 0;
};

/// Level change after a training round of card counting.
int deltaContador(const RoundContador& round);

struct RoundRostos {
    bool venceu = false;
    double tempoResposta = 0;
    int errosNaFase = 0;
    int vezesNaFase = 0;
};

/// Level change after a training round of the faces game.
int deltaRostos(const RoundRostos& round);

/// What the garden tells its rule about its levels and the player's records.
struct GardenProgress {
    struct Level {
        int passosMin = 0;
        int bestMoves = 0;  ///< 0 for a level never played
    };
    std::vector<Level> fases;
    int highestLevel = 1;
    int nReiniciouFase = 0;
    int niveisNormais = 0;  ///< rounds of a challenge that advance normally before a level is drawn
    int inicioNiveisAleatorios = 0;
};

/// The level indexes among which the garden's next training level is drawn.
struct GardenDraw {
    std::vector<int> candidates;
    const char* reason = "";  ///< for the log; may be empty
};

/// Prefers the first levels whose best solution can still be shortened. Never empty.
GardenDraw gardenDraw(const GardenProgress& garden, int difAtual);

}  // namespace solvira
