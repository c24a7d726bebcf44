#pragma once

#include <QString>
#include <vector>

#include "training/difficulty/DificuldadesClass.h"

namespace solvira {

/// The difficulty table (data/training/difficulty.json). Levels written into its rows last until the app ends.
struct DificuldadeSO {
    DificuldadeSO();

    int diasCairDif = 0;    ///< idle days per step of decay
    int pontuacaoCair = 0;  ///< training score lost per step of decay
    std::vector<DificuldadesClass> jogos;

    /// The one table that every scene and the daily challenge share.
    static DificuldadeSO& instance();

    /// The row of a game ("Rostos"), or null.
    DificuldadesClass* find(const QString& gameName);

    /// Writes every row's `dificuldade` into the highest training level of its game's save record.
    void SalvaDificuldades() const;
};

}  // namespace solvira
