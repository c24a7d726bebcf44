#pragma once

#include "core/save/StoredText.h"

#include <algorithm>
#include <vector>

namespace solvira {

/// The entry of a month-by-month log that holds `day`; appended when the month has none yet.
template <class Month>
Month& monthEntry(std::vector<Month>& months, QDate day) {
    const QString mes = storedMonth(day);
    const auto found = std::ranges::find(months, mes, &Month::mes);
    return found != months.end() ? *found : months.emplace_back(Month{mes, {}});
}

}  // namespace solvira
