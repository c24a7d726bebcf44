#pragma once

#include "social/tree/save/ArvorePeople.h"

namespace solvira {

class Random;

struct QuizPessoa {
    int id;
    QString nome;
};

/// One question: whose health item is this?
struct QuizDado {
    QString curiosidade;
    /// The item's number before the shuffle.
    int id;
    /// The id of the person whom it belongs to.
    int resp;
};

/// The family quiz, as the social network's instant game reads it.
struct QuizWrapper {
    std::vector<QuizDado> dados;
    QString game_type = "quiz";
    std::vector<QuizPessoa> pessoas;

    /// Everyone's name, and at most ten health items in random order.
    static QuizWrapper fromTree(const ArvorePeople& tree, Random& random);
    /// Compact JSON.
    QString toJson() const;
};

}  // namespace solvira
