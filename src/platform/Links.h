#pragma once

#include <QUrl>

namespace solvira {

/// Hands addresses to the browser or the mail app.
class Links {
public:
    virtual ~Links() = default;

    /// Opens an http, https or mailto address; logs and returns false for any other, or when nothing can open it.
    bool open(const QString& address);

private:
    virtual bool launch(const QUrl& url) = 0;
};

}  // namespace solvira
