/*
 * Holds the arithmetic behind the training reports, from score means to the place of the record's
 * marker. The functions keep no state, and the means give 0 when nothing counts towards them. The
 * integer means sum in 64 bits and truncate on division.
 */
#include "training/reports/ReportRules.h"

#include <algorithm>

#include "core/save/StoredText.h"

namespace solvira {
namespace {

constexpr int kMarkerStepBack = 50;

}  // namespace

int CalculaPontuacaoGeral(std::vector<int> scores) {
    // Sorting turns rank into weight: 100, 200, 300 and 400 give 3000 / 10 = 300, where a plain
    // mean gives 250.
    std::ranges::sort(scores);
    qint64 sum = 0;
    qint64 weights = 0;
    for (qint64 rank = 1; rank <= std::ssize(scores); ++rank) {
        sum += rank * scores[rank - 1];
        weights += rank;
    }
    return weights > 0 ? static_cast<int>(sum / weights) : 0;
}

int recordMarker(int score, int record) {
    // A score of 300 that equals the record puts the marker at 250.
    return score == record && score > 0 ? score - kMarkerStepBack : record;
}

WeekScores CalculaPontuacoesGerais(const std::vector<WeekScores>& skills) {
    WeekScores overall{};
    for (int day = 0; day < kDaysPerWeek; ++day) {
        qint64 sum = 0;
        int trained = 0;
        for (const WeekScores& skill : skills) {
            sum += skill[day];
            // A 0 is left out of the divisor: scores of 0, 100 and 200 average 150.
            trained += skill[day] > 0 ? 1 : 0;
        }
        overall[day] = trained > 0 ? static_cast<int>(sum / trained) : 0;
    }
    return overall;
}

std::array<double, kReportFields> averageReportFields(const QStringList& reports) {
    // Empty reports add 0 to the sums, so they must not count in the divisor: first fields of 3
    // and 5 with an empty report between them average 4.
    const qsizetype written = reports.size() - reports.count(QString());
    std::array<double, kReportFields> averages{};
    if (written == 0) return averages;
    for (const QString& report : reports) {
        const QStringList fields = report.split('|');
        for (int i = 0; i < kReportFields; ++i) averages[i] += parseStoredReal(fields.value(i)).value_or(0);
    }
    for (double& average : averages) average /= static_cast<double>(written);
    return averages;
}

}  // namespace solvira
