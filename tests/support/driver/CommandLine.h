#pragma once

#include "engine/Json.h"

namespace solvira {

class Driver;

/// Carries out one line of solvira-drive's language and gives its answer. tools/drive/README.md lists the commands.
Json runCommand(Driver& driver, const QString& line);

}  // namespace solvira
