#pragma once

#include <QString>
#include <optional>

namespace solvira {

/// Why the tree refuses something.
struct TreeWarning {
    enum Kind {
        colocarNome,
        nomeTamanho,
        nomeExiste,
        adicioneData,
        dataIncompleta,
        dataIncorreta_Incompleta,
        dataInvalida,
        diaInvalido,
        mesInvalido,
        anoInvalido,
        diaDoMesInvalido,
        pais,
        conjuge,
        parentesco,
        apagarTendoPaiEFillho,
        apagarComConjuge,
    };

    TreeWarning(Kind reason, int highest = 0) : kind(reason), limit(highest) {}

    Kind kind;
    /// The last year or day that is allowed, where the text names one.
    int limit;

    QString text() const;
    bool operator==(const TreeWarning&) const = default;
};

/// Empty when all is well.
using TreeRefusal = std::optional<TreeWarning>;

}  // namespace solvira
