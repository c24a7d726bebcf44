#pragma once

#include <QStringList>

namespace solvira {

class Driver;

/// What on the screen an older player could not read or hit: text that is small, cut off or under other text, and
/// controls that are small or have no accessible name. Controls named "key..." may be as narrow as letter keys are.
QStringList legibilityProblems(Driver& driver);

}  // namespace solvira
