#pragma once

#include <QList>

#include "games/puzzles/cards/ContadorDificuldade.h"

namespace solvira {

class Random;

inline constexpr int kSuitCount = 4;
inline constexpr int kMostSymbols = 5;
inline constexpr int kAnswerButtons = 4;

/// A card's suits, 0 to 3, slot by slot. Two cards are alike only when every slot is.
using Naipes = QList<int>;

/// The first four symbols all differ; a fifth may repeat any of them.
Naipes drawNaipes(int symbols, Random& random);
Naipes drawNaipesOtherThan(const Naipes& target, Random& random);

/// The answer buttons' values in random order: the right one, and different wrong ones of 1 or more near it.
QList<int> drawAnswers(int right, int answerRange, Random& random);

/// A lost round has no reaction time, and so keeps the whole bonus for speed.
int contadorScore(const ContadorDificuldade& table, const ContadorLevel& row, int level, bool correct,
                  double reactionTime);

}  // namespace solvira
