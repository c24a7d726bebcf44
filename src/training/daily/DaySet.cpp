/*
 * Builds the day's slots, either by drawing a new set or from what the record holds. draw chooses
 * the rows, settles each one's band and rounds, and writes them into the record; reload goes the
 * other way and replaces ids that the table lacks. A slot's position is also its index in the
 * record's lists, so both pad those lists before indexing them. The slots point at rows of the
 * table, which must therefore stay in place while the slots are in use.
 */
#include "training/daily/DaySet.h"

#include <cmath>

#include "core/save/records/Padding.h"
#include "core/save/records/TreinoDiarioData.h"
#include "engine/Log.h"
#include "training/daily/DailyRules.h"
#include "training/difficulty/DificuldadeSO.h"

namespace solvira {
namespace {

constexpr double kShortChallengeRounds = 2;
constexpr float kRoundsWhenNotStored = 5;

}  // namespace

std::vector<DaySlot> DaySet::draw(const Options& options) {
    record_.desafioAtivo = chooseRows(options.desafioManual);
    record_.progressoDesafio.assign(record_.desafioAtivo.size(), 0);
    record_.perguntaArousalDesafios = false;
    record_.ultimoTreino.clear();
    record_.dirty = true;
    // Must come before the loop below, which writes desafioNivel and desafioTotalFases by index.
    padRecord();

    std::vector<DesafiosClass*> rows;
    // In a first run the slots show the fixed rows, while desafioAtivo keeps the ids drawn above.
    if (options.firstRunSet) {
        rows = setFirstChallenges();
    } else {
        for (const int id : record_.desafioAtivo) rows.push_back(table_.row(id));
    }

    std::vector<DaySlot> daySlots;
    for (DesafiosClass* row : rows) {
        const QString band = settleBand(*row);
        const double rounds = options.shortChallenges ? kShortChallengeRounds : roundsOfBand(row->progressTarget, band);
        // The size is the index of the slot being made, because push_back comes last in the loop.
        record_.desafioNivel[daySlots.size()] = band;
        // A fraction of a round is dropped, in the record and the slot alike: 2.5 becomes 2.
        record_.desafioTotalFases[daySlots.size()] = static_cast<float>(std::trunc(rounds));
        // Rows 4, 7 and 2 leave "4/7/2/", with a slash after the last one too.
        record_.ultimoTreino += QString::number(row->id) + '/';
        row->active = row != &table_.blankRow;
        daySlots.push_back({row, row->typeName(), 0, std::trunc(rounds), {}});
    }
    return daySlots;
}

std::vector<DaySlot> DaySet::reload() {
    padRecord();
    std::vector<DaySlot> daySlots;
    std::vector<int> loaded;
    for (int i = 0; i < table_.dailyChallengeNumber; ++i) {
        // A reference, so that a replacement id goes straight into the record.
        int& id = record_.desafioAtivo[i];
        if (!table_.row(id)) {
            logWarning(QString("The save names challenge %1, which does not exist: drawing another.").arg(id));
            id = SortearDesafios(table_.desafios, loaded, random_);
            record_.dirty = true;
        }
        loaded.push_back(id);
        DesafiosClass* row = table_.row(id);
        const DaySlot slot{row, row->typeName(), record_.progressoDesafio[i], record_.desafioTotalFases[i], {}};
        // Finished challenges come back inactive: 3 of 5 rounds keeps the row active, 5 of 5 does
        // not.
        row->active = slot.progressTarget > slot.timesDone;
        daySlots.push_back(slot);
    }
    return daySlots;
}

std::vector<int> DaySet::chooseRows(const std::vector<ChallengeType>& desafioManual) {
    std::vector<int> drawn;
    for (int i = 0; i < table_.dailyChallengeNumber; ++i) {
        if (i < std::ssize(desafioManual)) {
            logInfo(QString("DesafioManual[%1]  = %2").arg(i).arg(static_cast<int>(desafioManual[i])));
            // A requested type is not checked against the rows already drawn, so naming it twice
            // gives the same row twice. The list matters only when the type has no row and a draw
            // takes its place.
            drawn.push_back(GetDesafio(desafioManual[i], drawn));
        } else {
            drawn.push_back(SortearDesafios(table_.desafios, drawn, random_));
        }
    }
    return drawn;
}

int DaySet::GetDesafio(ChallengeType type, const std::vector<int>& drawn) {
    if (const DesafiosClass* row = table_.find(type)) {
        logInfo(QString("ChallengeDesign.desafios[%1] = %2").arg(row->id).arg(row->typeName()));
        logInfo(QString("i = %1").arg(row->id));
        return row->id;
    }
    logError(QString("No challenge row has the type %1.").arg(static_cast<int>(type)));
    return SortearDesafios(table_.desafios, drawn, random_);
}

std::vector<DesafiosClass*> DaySet::setFirstChallenges() {
    // Slots past the first kFirstRunChallenges keep the blank row. The table must offer at least
    // that many slots, or the loop would write beyond the list.
    std::vector<DesafiosClass*> rows(table_.dailyChallengeNumber, &table_.blankRow);
    for (int i = 0; i < kFirstRunChallenges; ++i) {
        rows[i] = table_.row(i);
        // Just played, they stay out of the draws until the app ends.
        rows[i]->blocked = true;
    }
    // The first row counts as entered from the start, and DailyTrainingRoute reports rows with
    // this flag.
    rows.front()->training = true;
    record_.desafioAberto = 1;
    record_.desafioId = rows.front()->id;
    return rows;
}

/// The band in which the row is played today. A game that has bands starts the day at its initial level.
QString DaySet::settleBand(const DesafiosClass& row) {
    DificuldadesClass* game = dificuldades_.find(row.typeName());
    const QString band = game ? nivelDesafio(row.challengeType, game->dificuldadeInicial) : QString();
    // Without bands the game's level is left alone, and roundsOfBand takes the empty text as
    // "facil".
    if (band.isEmpty()) return band;

    game->dificuldade = game->dificuldadeInicial;
    // These two games also have their level in the record, which has to follow the reset.
    if (row.challengeType == ChallengeType::Gatinhos) record_.gatinhosDificuldade = game->dificuldade;
    if (row.challengeType == ChallengeType::Jardim) record_.jardimDificuldade = game->dificuldade;
    return band;
}

void DaySet::padRecord() {
    // The lists need an entry for each slot of the table, even when the save holds fewer. A slot
    // without stored values counts as "facil" with 5 rounds.
    const int count = table_.dailyChallengeNumber;
    padTo(record_.desafioAtivo, count);
    padTo(record_.progressoDesafio, count);
    padTo(record_.desafioNFases, count);
    padTo(record_.desafioNivel, count, QString("facil"));
    padTo(record_.desafioTotalFases, count, kRoundsWhenNotStored);
}

}  // namespace solvira
