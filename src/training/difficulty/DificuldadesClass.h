#pragma once

#include <QString>

namespace solvira {

/// Level changes after a round without errors.
struct acertouTudo {
    int variasMtRapido = 0;  ///< very fast, again
    int muitoRapido = 0;
    int dentroDoTempo = 0;
    int vezesLento = 0;  ///< plays of one level after which even a slow round raises it
};

/// The band of rounds with few errors.
struct errouPoucos {
    int errosDiminuir = 0;    ///< fewest errors of the band
    int pontuacaoMinima = 0;  ///< hit percentage above which a round is in the band
    int maxRepeticoes = 0;    ///< plays of one level after which `difASomar` applies
    int difASomar = 0;
};

/// Rounds with many errors: points added to the hit percentage by speed, and the plain drop.
struct errouMuito {
    int ruimRapido = 0;
    int ruimDentroDoTempo = 0;
    int ruimLento = 0;
    int ruimMtLento = 0;
    int difADiminuir = 0;
    int errosMuitoMal = 0;  ///< error count from which `difADiminuir` applies
};

/// One game's row of the difficulty table: its live training level and the thresholds of its rule.
struct DificuldadesClass {
    QString gameName;
    int dificuldade = 1;
    int dificuldadeInicial = 1;  ///< the training level at the start of the day
    int id = 0;
    double tempoMinimo = 0;  ///< seconds per answer
    int tempoRapido = 50;    ///< percent
    int tempoMtRapido = 0;   ///< percent
    int tempoMtLento = 150;  ///< percent
    acertouTudo bemFacil, bemMedio, bemDificil;
    errouPoucos pontMinima;
    errouMuito malFacil, malMedio, malDificil;
    errouMuito mal;  ///< of the hit-and-error rule, in every tier
};

}  // namespace solvira
