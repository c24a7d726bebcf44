/*
 * Loads the difficulty table from a JSON file into typed rows and hands out one shared copy that
 * callers may change. The constructor reads the decay values, then turns each entry of the games
 * list into a row through readRow and its group readers. Changed levels live in these rows until
 * SalvaDificuldades copies them to the save.
 */
#include "training/difficulty/DificuldadeSO.h"

#include <algorithm>

#include "core/save/GeneralGameManager.h"
#include "engine/Table.h"

namespace solvira {
namespace {

/// A row holds only the thresholds that its game's rule reads; the others are 0.
int number(const TableValue& row, const char* group, const char* key) {
    // A missing group and a missing key both give 0, so a misspelled key raises no error.
    return row.has(group) ? row[group].valueOr(key, 0) : 0;
}

acertouTudo readPerfect(const TableValue& row, const char* group) {
    // Filled by position: the order must match the members of acertouTudo, and likewise for the
    // two readers below with their own structs.
    return {number(row, group, "variasMtRapido"), number(row, group, "muitoRapido"),
            number(row, group, "dentroDoTempo"), number(row, group, "vezesLento")};
}

errouPoucos readFewErrors(const TableValue& row, const char* group) {
    return {number(row, group, "errosDiminuir"), number(row, group, "pontuacaoMinima"),
            number(row, group, "maxRepeticoes"), number(row, group, "difASomar")};
}

errouMuito readManyErrors(const TableValue& row, const char* group) {
    return {number(row, group, "ruimRapido"),   number(row, group, "ruimDentroDoTempo"),
            number(row, group, "ruimLento"),    number(row, group, "ruimMtLento"),
            number(row, group, "difADiminuir"), number(row, group, "errosMuitoMal")};
}

DificuldadesClass readRow(const TableValue& row) {
    // Time fields absent from the row keep the class's initial values, such as 50 percent for
    // tempoRapido.
    const DificuldadesClass defaults;
    return {
        .gameName = row["gameName"],
        .dificuldade = row["dificuldade"],
        .dificuldadeInicial = row["dificuldade"],
        .id = row["id"],
        .tempoMinimo = row.valueOr("tempoMinimo", defaults.tempoMinimo),
        .tempoRapido = row.valueOr("tempoRapido", defaults.tempoRapido),
        .tempoMtRapido = row.valueOr("tempoMtRapido", defaults.tempoMtRapido),
        .tempoMtLento = row.valueOr("tempoMtLento", defaults.tempoMtLento),
        .bemFacil = readPerfect(row, "bemFacil"),
        .bemMedio = readPerfect(row, "bemMedio"),
        .bemDificil = readPerfect(row, "bemDificil"),
        .pontMinima = readFewErrors(row, "pontMinima"),
        .malFacil = readManyErrors(row, "malFacil"),
        .malMedio = readManyErrors(row, "malMedio"),
        .malDificil = readManyErrors(row, "malDificil"),
        .mal = readManyErrors(row, "mal"),
    };
}

}  // namespace

DificuldadeSO::DificuldadeSO() {
    const TableValue file = TableValue::load("training/difficulty.json");
    diasCairDif = file["diasCairDif"];
    pontuacaoCair = file["pontuacaoCair"];
    for (const TableValue& row : file["jogos"].items()) {
        jogos.push_back(readRow(row));
        // Checked after the push, so the third row must have id 2.
        if (jogos.back().id != std::ssize(jogos) - 1) row["id"].fail("must be the row's index");
    }
    // The manager falls back to the first row for an unknown game, and an empty list has none.
    if (jogos.empty()) file["jogos"].fail("must hold a row per game");
}

DificuldadeSO& DificuldadeSO::instance() {
    return service<DificuldadeSO>();
}

DificuldadesClass* DificuldadeSO::find(const QString& gameName) {
    const auto found = std::ranges::find(jogos, gameName, &DificuldadesClass::gameName);
    // Points into jogos: writes change the shared table, and growing the vector would invalidate
    // the pointer.
    return found == jogos.end() ? nullptr : &*found;
}

void DificuldadeSO::SalvaDificuldades() const {
    for (const DificuldadesClass& row : jogos) {
        if (GameRecord* record = playerSave().gameRecord(row.gameName)) record->SetHighestTraining(row.dificuldade);
    }
}

}  // namespace solvira
