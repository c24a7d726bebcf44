/*
 * Answers file uploads, downloads and removals from the embedded database, through a server and an
 * auth object that it only refers to, so both must outlive it.
 */
#pragma once

#include "cloud/CloudFiles.h"

namespace solvira {

class EmbeddedAuth;
class EmbeddedServer;

class EmbeddedFiles : public CloudFiles {
public:
    EmbeddedFiles(EmbeddedServer& server, EmbeddedAuth& auth) : server_(server), auth_(auth) {}

    Task<Done> upload(const QString& path, const QByteArray& content) override;
    Task<QByteArray> download(const QString& path) override;
    Task<Done> remove(const QString& path) override;

private:
    void requireOwn(const QString& path);

    EmbeddedServer& server_;
    EmbeddedAuth& auth_;
};

}  // namespace solvira
