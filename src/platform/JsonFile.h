#pragma once

#include <QString>
#include <functional>

#include "engine/Json.h"

namespace solvira {

/// Hands the JSON object stored at `path` to `read`, unless there is no such file. A file that is no JSON object, or
/// whose contents make `read` throw a JSON error, is set aside.
void readJsonFile(const QString& path, const std::function<void(const Json&)>& read);

/// Replaces the file in one step; logs and returns false on failure.
bool writeJsonFile(const QString& path, const Json& json);

}  // namespace solvira
