/*
 * Judges the name and date typed into the three forms and returns the first objection, or nothing
 * when they pass. Dates are taken apart by splitDate, which validarData and ageOn share. The form
 * checks reach validarData through checkOptionalDate, which lets an empty date pass and gives a
 * short one the caller's warning.
 */
#include "social/tree/editing/FormChecks.h"

#include <QRegularExpression>

namespace solvira {

namespace {

constexpr int kDateLength = 10;
constexpr int kEarliestYear = 1800;
constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
constexpr int kShortestPlayerName = 3;
constexpr int kShortestName = 2;

struct TypedDate {
    int day;
    int month;
    int year;
};

std::optional<TypedDate> splitDate(const QString& text) {
    static const QRegularExpression kThreeNumbers(R"(\A([0-9]+)/([0-9]+)/([0-9]+)\z)");
    const QRegularExpressionMatch parts = kThreeNumbers.match(text);
    if (!parts.hasMatch()) return std::nullopt;
    // A number too large for int becomes 0, which validarData refuses as a day, month or year out
    // of range.
    return TypedDate{parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt()};
}

TreeRefusal checkOptionalDate(const QString& date, QDate today, TreeWarning whenShort) {
    if (date.isEmpty()) return std::nullopt;
    return date.size() < kDateLength ? whenShort : validarData(date, today);
}

bool isNameTaken(const ArvorePeople& tree, const QString& name) {
    // The comparison is exact, so names that differ only in case count as different.
    return std::ranges::find(tree.pessoas, name, &Person::name) != tree.pessoas.end();
}

}  // namespace

TreeRefusal validarData(const QString& text, QDate today) {
    const std::optional<TypedDate> date = splitDate(text);
    if (!date) return TreeWarning::dataIncorreta_Incompleta;
    // Three numbers can still be too short: 1/2/1990 has eight characters and needs its leading
    // zeros.
    if (text.size() < kDateLength) return TreeWarning::dataIncompleta;
    if (date->day < 1 || date->day > kLongestMonth) return TreeWarning::diaInvalido;
    if (date->month < 1 || date->month > kMonths) return TreeWarning::mesInvalido;
    if (date->year < kEarliestYear || date->year > today.year()) {
        return TreeWarning(TreeWarning::anoInvalido, today.year());
    }
    // Month and year are already in range, and day 1 exists in every month, so the date is valid.
    // For 30/02/2024 lastDay is 29, and the warning carries that number.
    const int lastDay = QDate(date->year, date->month, 1).daysInMonth();
    if (date->day > lastDay) return TreeWarning(TreeWarning::diaDoMesInvalido, lastDay);
    return std::nullopt;
}

int ageOn(QDate today, const QString& birthDate) {
    const std::optional<TypedDate> born = splitDate(birthDate);
    if (!born) return 0;
    // Pairs compare the month first, then the day: born 20/08/2000, on 10/08/2024 the birthday is
    // to come and the age is 23.
    const bool birthdayIsToCome = std::pair(born->month, born->day) > std::pair(today.month(), today.day());
    // A date later in the present year passes validarData and would give -1, hence the floor of 0.
    return std::max(0, today.year() - born->year - (birthdayIsToCome ? 1 : 0));
}

TreeRefusal checkPlayerForm(const QString& name, const QString& date, QDate today) {
    if (name.isEmpty()) return TreeWarning::colocarNome;
    if (name.size() < kShortestPlayerName) return TreeWarning::nomeTamanho;
    if (date.isEmpty()) return TreeWarning::adicioneData;
    return checkOptionalDate(date, today, TreeWarning::dataIncompleta);
}

TreeRefusal checkCreationForm(const ArvorePeople& tree, const QString& name, const QString& date, QDate today) {
    if (name.size() < kShortestName) return TreeWarning::colocarNome;
    if (const TreeRefusal refusal = checkOptionalDate(date, today, TreeWarning::dataIncompleta)) return refusal;
    if (isNameTaken(tree, name)) return TreeWarning::nomeExiste;
    return std::nullopt;
}

TreeRefusal checkEditForm(const ArvorePeople& tree, int id, const QString& name, const QString& date, QDate today) {
    if (name.size() < kShortestName) return TreeWarning::nomeTamanho;
    // A kept name would be found in the person's own record, so only a changed one is looked up.
    // The id must be in the tree.
    if (name != tree.getPessoa(id)->name && isNameTaken(tree, name)) return TreeWarning::nomeExiste;
    return checkOptionalDate(date, today, TreeWarning::dataInvalida);
}

}  // namespace solvira
