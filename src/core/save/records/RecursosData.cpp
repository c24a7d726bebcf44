/*
 * Reads treat a kind beyond the list as zero, while writes grow the list first.
 */
#include "core/save/records/RecursosData.h"

#include "core/save/records/Padding.h"
#include "engine/Log.h"

namespace solvira {

int RecursosData::quantidade(int recurso) const {
    return recurso >= 0 && recurso < std::ssize(recursos) ? recursos[recurso] : 0;
}

void RecursosData::fixListSize(int size) {
    // Kind 4 needs five entries, hence the extra one.
    padTo(recursos, size + 1);
}

void RecursosData::SetRecurso(int recurso, int total) {
    if (recurso < 0) {
        logWarning(QString("There is no zen resource of kind %1.").arg(recurso));
        return;
    }
    // Must come before the indexing below.
    fixListSize(recurso);
    recursos[recurso] = total;
    dirty = true;
}

}  // namespace solvira
