/*
 * Judges a path by its steps between slashes first, then by what its kind demands of the whole.
 */
#include "cloud/CloudPath.h"

#include <QRegularExpression>
#include <QStringList>

namespace solvira {
namespace {

bool isWellFormed(const QString& path, PathKind kind) {
    // An empty step matches too, so a leading, trailing or doubled slash is refused for every
    // kind.
    static const QRegularExpression kBadStep(R"(\A(\.{0,2}|__.*__)\z|[\x00-\x1f\x7f])");
    static const QRegularExpression kBadInNode(R"([.#$\[\]])");
    const QStringList steps = path.split(u'/');
    if (!steps.filter(kBadStep).isEmpty()) return false;
    switch (kind) {
        // Collections and ids alternate: "a/b/c" has 3 steps and is a collection, "a/b" has 2 and
        // is a document.
        case PathKind::Collection: return steps.size() % 2 == 1;
        case PathKind::Document: return steps.size() % 2 == 0;
        case PathKind::RealtimeNode: return !path.contains(kBadInNode);
        case PathKind::File: break;
    }
    return true;
}

}  // namespace

std::optional<CloudError> pathProblem(const QString& path, PathKind kind) {
    if (isWellFormed(path, kind)) return std::nullopt;
    return CloudError(CloudError::Code::InvalidArgument, "Malformed cloud path \"" + path + "\".");
}

}  // namespace solvira
