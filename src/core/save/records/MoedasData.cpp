/*
 * Changes the balance through one helper that clamps the sum to the range of `int`.
 */
#include "core/save/records/MoedasData.h"

#include <limits>

#include "engine/Log.h"

namespace solvira {

namespace {

int saturated(int saldo, long long change) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, so the sum of two `int` values cannot overflow before the check.
    const long long sum = saldo + change;
    if (sum >= Limits::min() && sum <= Limits::max()) return static_cast<int>(sum);
    const int limit = sum > 0 ? Limits::max() : Limits::min();
    logWarning(QString("The coin balance %1 cannot change by %2; it stays at %3").arg(saldo).arg(change).arg(limit));
    return limit;
}

}  // namespace

void MoedasData::AddSaldo(int valor) {
    SetData(saturated(saldo, valor));
}

void MoedasData::RemoveSaldo(int valor) {
    // Widened before negating, since the lowest `int` has no positive counterpart.
    SetData(saturated(saldo, -static_cast<long long>(valor)));
}

}  // namespace solvira
