#pragma once

#include <QRandomGenerator>
#include <iterator>
#include <utility>

namespace solvira {

/// The game's random source; the same seed gives the same draws everywhere. Not for secrets.
class Random {
public:
    Random() : Random(QRandomGenerator::system()->generate()) {}
    explicit Random(quint32 seed) : generator_(seed) {}

    /// A whole number from `low` up to but not including `high`; `low` when there is none.
    int range(int low, int high) { return high > low ? generator_.bounded(low, high) : low; }

    /// A real number between `low` and `high`.
    double real(double low = 0, double high = 1) { return low + generator_.generateDouble() * (high - low); }

    bool chance(double probability) { return real() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[range(0, i + 1)]);
    }

private:
    QRandomGenerator generator_;
};

}  // namespace solvira
