#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace solvira {

/// Tokens at rest, kept apart for each data folder. Operations take effect in the order of their calls.
class SecureStorage {
public:
    using Answer = std::function<void(const std::optional<QString>& secret)>;

    virtual ~SecureStorage() = default;

    /// Answers later (with nothing when the keyring stays silent), unless `context` is gone by then.
    virtual void read(const QString& key, QObject* context, Answer answer) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

}  // namespace solvira
