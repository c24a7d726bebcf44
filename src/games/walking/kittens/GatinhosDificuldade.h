#pragma once

#include <vector>

#include "training/difficulty/Nivel.h"

namespace solvira {

class TableValue;

enum class VelocidadeGatinho { Lento, Medio, Rapido };

/// One level of the kittens game.
struct gatinhosLevel {
    /// The kittens come in groups of look-alikes.
    bool igual = false;
    int quantidade = 1;
    VelocidadeGatinho velocidadeGatinhos = VelocidadeGatinho::Lento;
    double tempoAMais = 0;
    Nivel nivelGatinhos = Nivel::facil;

    /// World units a second.
    double GetSpeed() const;
    /// The size of a group of look-alikes.
    int GetMaxGatinhosRepetidos() const;
    double GetTimePerCatMultiplier() const { return timeMultiplierOf(nivelGatinhos); }

    static gatinhosLevel read(const TableValue& row);
};

/// The levels and the constants of the score.
struct GatinhosDificuldade {
    int baseScore = 0;
    double multiplierDif = 0;
    int catScoreMultiplier = 0;
    double extraTimePenalty = 0;
    std::vector<gatinhosLevel> dificuladeGatinho;

    /// Reads data/kittens/levels.json.
    GatinhosDificuldade();

    /// The points of a round, which may be negative. `fed` is `FeedTally::_nDegatosAlimentados`.
    int score(int levelIndex, int fed, double tempoJogo, double tempoMinimo) const;
};

}  // namespace solvira
