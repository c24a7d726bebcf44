#pragma once

#include <QString>
#include <vector>

namespace solvira {

/// A share of the process's resident memory, by what it is mapped from.
struct MemoryShare {
    QString what;
    double residentMiB;
};

/// The resident memory of this process, in groups of mappings, largest first: the heap, other anonymous memory, the
/// game's own binary, each library and each font.
std::vector<MemoryShare> residentByMapping();

/// Prints that breakdown under a heading.
void printResidentByMapping(const QString& heading);

}  // namespace solvira
