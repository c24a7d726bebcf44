#pragma once

#include <optional>

#include "cloud/CloudError.h"

namespace solvira {

enum class PathKind { Collection, Document, File, RealtimeNode };

/// The `InvalidArgument` error that a malformed path earns, such as one with an empty step or "..".
std::optional<CloudError> pathProblem(const QString& path, PathKind kind);

/// The path of the collection that holds a document.
inline QString collectionOf(const QString& documentPath) {
    return documentPath.section(u'/', 0, -2);
}

}  // namespace solvira
