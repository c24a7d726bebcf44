#pragma once

#include <vector>

namespace solvira {

/// The stock of zen-area resources, indexed by resource kind. A negative kind is logged and ignored.
struct RecursosData {
    std::vector<int> recursos;
    bool dirty = false;
    bool patched = false;  ///< The resources upgrade step has run.

    /// The stock of a kind; 0 when the list does not reach it.
    int quantidade(int recurso) const;
    /// Grows the list with zeros until index `size` exists.
    void fixListSize(int size);
    void checkSize(int count) { fixListSize(count); }
    void SetRecurso(int recurso, int total);
    void AddRecurso(int recurso, int amount) { SetRecurso(recurso, quantidade(recurso) + amount); }
    /// Has no lower bound: the caller checks the stock.
    void UsaRecurso(int recurso, int amount) { AddRecurso(recurso, -amount); }
};

}  // namespace solvira
