#pragma once

#include <QByteArray>

#include "cloud/Task.h"

namespace solvira {

/// File storage. A player reaches only the files under "general/<own user id>/".
class CloudFiles {
public:
    virtual ~CloudFiles() = default;

    /// Replaces the file. Uploads to one path take effect in the order they were made.
    virtual Task<Done> upload(const QString& path, const QByteArray& content) = 0;
    /// Fails with `NotFound` when there is no such file.
    virtual Task<QByteArray> download(const QString& path) = 0;
    /// Fails with `NotFound` when there is no such file.
    virtual Task<Done> remove(const QString& path) = 0;
};

}  // namespace solvira
