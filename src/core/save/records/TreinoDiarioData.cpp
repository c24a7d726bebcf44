/*
 * Advances the streak and notes today in the month's calendar text.
 */
#include "core/save/records/TreinoDiarioData.h"

#include "core/save/records/MonthEntry.h"
#include "engine/App.h"
#include "engine/Clock.h"

#include <QStringList>

namespace solvira {

void TreinoDiarioData::AddDia(int valor) {
    dirty = true;
    diasSequencia += valor;
    const QDate today = service<Clock>().now().date();
    QString& days = monthEntry(treinoSalvo, today).diaJogado;
    const QString day = QString::number(today.day());
    // Compares whole entries, so day 5 is not taken as present in "15,".
    if (!days.split(',').contains(day)) days += day + ',';
}

}  // namespace solvira
