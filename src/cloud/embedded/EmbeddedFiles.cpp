/*
 * Keeps files as blobs in the `files` table, keyed by path. Each operation runs inside
 * `server_.serve` and calls `requireOwn` first, so even a download is limited to the caller's own
 * files and a refused request touches no row.
 */
#include "cloud/embedded/EmbeddedFiles.h"

#include "cloud/CloudPath.h"
#include "cloud/embedded/AccessRules.h"
#include "cloud/embedded/EmbeddedAuth.h"
#include "cloud/embedded/EmbeddedServer.h"

namespace solvira {
namespace {

CloudError noSuchFile() {
    return {CloudError::Code::NotFound, "Object does not exist at location."};
}

}  // namespace

Task<Done> EmbeddedFiles::upload(const QString& path, const QByteArray& content) {
    return server_.serve(CloudRequest::FileWrite, [&] {
        requireOwn(path);
        server_.database.run("REPLACE INTO files VALUES (?, ?)", {path, content});
        return Done{};
    });
}

Task<QByteArray> EmbeddedFiles::download(const QString& path) {
    return server_.serve(CloudRequest::FileDownload, [&] {
        requireOwn(path);
        const QVariant content = server_.database.value("SELECT content FROM files WHERE path = ?", {path});
        // Validity, not emptiness, marks a missing file, so a stored file without content still
        // downloads.
        if (!content.isValid()) throw noSuchFile();
        return content.toByteArray();
    });
}

Task<Done> EmbeddedFiles::remove(const QString& path) {
    return server_.serve(CloudRequest::FileWrite, [&] {
        requireOwn(path);
        // A plain DELETE returns no rows either way; RETURNING yields one for the row removed, so
        // an empty result means that there was none.
        if (server_.database.run("DELETE FROM files WHERE path = ? RETURNING path", {path}).isEmpty()) {
            throw noSuchFile();
        }
        return Done{};
    });
}

void EmbeddedFiles::requireOwn(const QString& path) {
    // The form of the path is checked first, so the ownership rule sees only paths that passed.
    if (const auto problem = pathProblem(path, PathKind::File)) throw *problem;
    if (!AccessRules::ownsFile(auth_.caller(), path)) throw permissionDenied(path);
}

}  // namespace solvira
