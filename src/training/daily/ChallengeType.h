#pragma once

namespace solvira {

/// What a challenge asks for. The games are numbered differently in `Jogo` and in the tables: never cast between them.
enum class ChallengeType {
    None = -1,  ///< the blank row that fills the third slot of the first run
    Gatinhos,
    Mercado,
    Corrida,
    Jardim,
    Origami,
    Imas,
    Rostos,
    Contador,
    Arvore,
    Respiracao,
    Pescoco,
    Alongamento,
    Olhos,
    Ombros,
    FotoRA,
    Exercicio,
    Personagem,
    Cafeteria,
};

}  // namespace solvira
