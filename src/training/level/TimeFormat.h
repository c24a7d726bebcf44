#pragma once

#include <QString>

namespace solvira {

/// Seconds as "mm:ss", rounded to whole seconds with halves to even; a negative time reads "00:00".
QString formatTime(double tempoDeJogo);

}  // namespace solvira
