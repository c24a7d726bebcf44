#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace solvira {

/// The numbers of a version, most significant first.
using Version = std::vector<int>;

/// The running app's version text: the setting "version".
QString appVersion();
/// The numbers of a text such as "2.4.0"; nothing when a part is not a whole number.
std::optional<Version> parseVersion(const QString& text);
/// The running app's version as three numbers.
Version intVersion();
/// -1, 0 or 1 as `first` is below, equal to or above `second`, over the positions of `first`. A missing part counts 0.
int compareVersions(const Version& first, const Version& second);

}  // namespace solvira
