/*
 * Loads the garden's levels and score rules, and answers questions about a level by its index. The
 * tier of the index decides the multiplier of the step limit and the number of normal rounds,
 * while the length of the stored solution is the minimum the limit is built on. A level that does
 * not parse stops the loading with the ContentError of parse.
 */
#include "games/puzzles/garden/RecordesSokoPassos.h"

#include "engine/Numbers.h"
#include "engine/Table.h"
#include "training/level/Scoring.h"

namespace solvira {
namespace {

double readLimitMultiplier(const TableValue& value) {
    const double multiplier = value;
    if (multiplier < 1) value.fail("must be 1 or more, or no level could be won");
    return multiplier;
}

}  // namespace

RecordesSokoPassos::RecordesSokoPassos() {
    // Files are numbered from 1 and the list from 0, so soko1.xsb becomes index 0.
    for (int level = 1; level <= kLastLevel; ++level) {
        const QString file = QString("garden/soko%1.xsb").arg(level);
        fases.push_back(GardenLevel::parse(QString::fromUtf8(readContent(file)), file));
    }

    const TableValue rules = TableValue::load("garden/rules.json");
    bonusPassos = rules["bonusPassos"];
    bonusBase = rules["bonusBase"];
    multiplicador = rules["multiplicador"];
    multiplicadorFacil = readLimitMultiplier(rules["multiplicadorFacil"]);
    multiplicadorMedio = readLimitMultiplier(rules["multiplicadorMedio"]);
    multiplicadorDificil = readLimitMultiplier(rules["multiplicadorDificil"]);
    ultimoNivelFacil = rules["ultimoNivelFacil"];
    ultimoNivelMedio = rules["ultimoNivelMedio"];
    niveisNormaisFacil = rules["niveisNormaisFacil"];
    niveisNormaisMedio = rules["niveisNormaisMedio"];
    inicioNiveisAleatorios = rules["inicioNiveisAleatorios"];
    dicas = rules["dicas"];
    voltas = rules["voltas"];
}

Nivel RecordesSokoPassos::nivel(int index) const {
    // Both bounds belong to the tier they name, and are compared with an index rather than a
    // level's number.
    if (index <= ultimoNivelFacil) return Nivel::facil;
    return index > ultimoNivelMedio ? Nivel::dificil : Nivel::medio;
}

int RecordesSokoPassos::limiteDePassos(int index) const {
    double multiplier = multiplicadorMedio;
    if (nivel(index) == Nivel::facil) multiplier = multiplicadorFacil;
    if (nivel(index) == Nivel::dificil) multiplier = multiplicadorDificil;
    // Rounds down: a multiplier of 1.5 on 21 steps allows 31. As no multiplier is below 1, the
    // shortest solution always fits.
    return truncateToInt(multiplier * passosMin(index));
}

int RecordesSokoPassos::PegaNiveisNormais(int index) const {
    if (nivel(index) == Nivel::facil) return niveisNormaisFacil;
    return nivel(index) == Nivel::medio ? niveisNormaisMedio : 0;
}

double RecordesSokoPassos::score(int index, int moves) const {
    // Each move under the limit adds bonusPassos. A game lost on steps has made one move too many,
    // so here the bonus counts as -1 step.
    const float stepsBonus = static_cast<float>(bonusPassos) * static_cast<float>(limiteDePassos(index) - moves);
    return log3(index + 1) * multiplicador + bonusBase + stepsBonus;
}

}  // namespace solvira
