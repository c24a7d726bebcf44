#pragma once

#include "city/avatar/look/Look.h"

#include <QStringList>

namespace solvira {

/// The names of the analytics events that describe a new look, in the order in which they are sent.
QStringList changeReport(const Look& look);

}  // namespace solvira
