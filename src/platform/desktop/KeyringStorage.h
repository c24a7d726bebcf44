#pragma once

#include <QObject>
#include <map>

#include "platform/SecureStorage.h"

namespace QKeychain {
class Job;
}

namespace solvira {

/// Keeps secrets in the desktop's keyring, or in an owner-only file when there is none or it does not answer.
/// The file also lists which keys the keyring holds, so that a player who never signed in is never asked to unlock it.
class KeyringStorage : public QObject, public SecureStorage {
public:
    enum class Keyring { IfRunning, Never };

    KeyringStorage(QString path, Keyring keyring);
    ~KeyringStorage() override;

    void read(const QString& key, QObject* context, Answer answer) override;
    void write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    enum class Place { File, OnItsWayToKeyring, Keyring };
    struct Entry {
        Place place;
        std::optional<QString> secret;  ///< Unknown for one that an earlier run left in the keyring.
    };

    bool keyringRunning();
    /// Calls `done` once: when the job ends, or as a failure when the keyring takes too long.
    void run(QKeychain::Job* job, const QString& key, std::function<void(bool succeeded)> done);
    void store() const;

    QString path_;
    std::optional<bool> keyringRunning_;
    std::map<QString, Entry> entries_;
};

}  // namespace solvira
