#pragma once

#include <QString>

#include <vector>

namespace solvira {

enum class Habilidades { Raciocinio, Atencao, Memoria, Velocidade };

/// The best score and the last seven scores of each skill. It has no changed flag: it is saved with other changes.
struct DadosTreinoData {
    float raciocinio = 0;
    float atencao = 0;
    float memoria = 0;
    float velocidade = 0;
    /// Oldest first.
    std::vector<float> diasAtrasRac, diasAtrasAten, diasAtrasMem, diasAtrasVel;
    /// The day of each score as "d/M".
    std::vector<QString> diasAtrasRacDate, diasAtrasAtenDate, diasAtrasMemDate, diasAtrasVelDate;

    /// The three fields of one skill.
    struct Skill {
        float& best;
        std::vector<float>& scores;
        std::vector<QString>& dates;
    };
    Skill skill(Habilidades habilidade);

    /// Appends today's score, dropping the oldest beyond seven, and raises the skill's best.
    void SalvarPontuacaoTreino(Habilidades habilidade, float pontuacao);
};

}  // namespace solvira
