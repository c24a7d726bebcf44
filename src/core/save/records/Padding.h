#pragma once

#include <vector>

namespace solvira {

/// Appends `filler` until the list holds `count` entries. Stored lists may be shorter than their readers expect.
template <class T>
void padTo(std::vector<T>& list, int count, const T& filler = {}) {
    if (std::ssize(list) < count) list.resize(static_cast<std::size_t>(count), filler);
}

}  // namespace solvira
