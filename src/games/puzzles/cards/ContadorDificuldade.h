#pragma once

#include <vector>

namespace solvira {

class TableValue;

/// One level of card counting.
struct ContadorLevel {
    /// Symbols on a card, 1 to 5.
    int NumeroNaipesCartas = 1;
    int cardsToGenerate = 1;
    /// How far the wrong answers may lie from the right one.
    int answerRange = 3;
    /// Degrees.
    double CardTiltVariation = 0;
    /// World units a second.
    double cardsMinSpeed = 1;
    double cardsMaxSpeed = 1;
    double cardGenerationTime = 1;
    bool allBlack = false;

    static ContadorLevel read(const TableValue& row);
};

/// data/cards/levels.json.
struct ContadorDificuldade {
    ContadorDificuldade();

    double multiplierDif;
    double rotationBonus;
    double oneColorBonus;
    int rightScoreBonus;
    int reactionBonus;
    double maxTime4Bonus;
    int baseScore;
    /// How long the target stays in view, uncovered, before the stream can begin: this long for one symbol, and
    /// `secondsPerSymbol` more for each other.
    double secondsToStudyTarget;
    double secondsPerSymbol;
    std::vector<ContadorLevel> dificuldadeContador;
};

}  // namespace solvira
