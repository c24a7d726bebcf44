/*
 * Loads four thresholds from a table file and tells whether a player's progress meets all of them
 * at once.
 */
#include "core/popups/AvaliarAppPopupSO.h"

#include "engine/Table.h"

namespace solvira {

AvaliarAppPopupSO::AvaliarAppPopupSO() {
    const TableValue file = TableValue::load("core/rate-app.json");
    minimoDeDiasJogados = file["minimoDeDiasJogados"];
    diasEntrePerguntas = file["diasEntrePerguntas"];
    minimoDeDesafiosCompletos = file["minimoDeDesafiosCompletos"];
    minimoDeFasesJogoLivre = file["minimoDeFasesJogoLivre"];
}

bool AvaliarAppPopupSO::isMetBy(const Progress& progress) const {
    // With diasEntrePerguntas at 5, a gap of 5 days fails and 6 passes, while diasJogados may
    // equal its minimum.
    return progress.diasJogados >= minimoDeDiasJogados && progress.haQuantosDiasPerguntou > diasEntrePerguntas &&
           progress.totalDesafiosConcluidos > minimoDeDesafiosCompletos &&
           progress.fasesJogoLivre >= minimoDeFasesJogoLivre;
}

}  // namespace solvira
