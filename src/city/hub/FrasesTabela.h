#pragma once

#include <QString>

#include <vector>

#include "engine/text/Phrases.h"

namespace solvira {

class Random;
class TableValue;

/// The hub's motivational phrases, from data/hub/phrases.json.
struct FrasesTabela {
    struct traducao {
        QString portugues;
        QString ingles;

        const QString& in(Language language) const { return language == Language::Portuguese ? portugues : ingles; }
        static traducao read(const TableValue& row);
    };

    struct Categorias {
        QString nome;
        std::vector<traducao> frases;

        /// A random phrase that does not read `shown`; a repeat only when there is no other.
        const traducao& pickOtherThan(const QString& shown, Language language, Random& random) const;
        static Categorias read(const TableValue& row);
    };

    FrasesTabela();

    std::vector<Categorias> categorias;
};

}  // namespace solvira
