#pragma once

namespace solvira {

/// When a player may be asked to rate the app (data/core/rate-app.json).
struct AvaliarAppPopupSO {
    struct Progress {
        int diasJogados = 0;
        int haQuantosDiasPerguntou = 0;
        int totalDesafiosConcluidos = 0;
        int fasesJogoLivre = 0;
    };

    AvaliarAppPopupSO();

    bool isMetBy(const Progress& progress) const;

    int minimoDeDiasJogados;
    int diasEntrePerguntas;         ///< Must be exceeded.
    int minimoDeDesafiosCompletos;  ///< Must be exceeded.
    int minimoDeFasesJogoLivre;
};

}  // namespace solvira
