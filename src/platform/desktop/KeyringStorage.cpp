/*
 * Keeps secrets in the desktop's keyring when one is on the session bus, and otherwise in a JSON
 * file. The file lists the keys in both cases, with the text of a secret kept there and null for
 * one left to the keyring, so the next start knows where to look. A write goes to memory and file
 * first, then to the keyring, and its outcome settles the entry's place. Jobs pass through run,
 * which limits how long they may take.
 */
#include "platform/desktop/KeyringStorage.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>

#include "engine/Log.h"
#include "platform/JsonFile.h"
#include "platform/Reply.h"

namespace solvira {
namespace {

constexpr auto kKeyringFolder = "Solvira";
constexpr int kBusTimeoutMs = 500;
// Leaves time to type the password of a locked keyring.
constexpr std::chrono::seconds kKeyringTimeout{20};

bool keyringOnBus() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus) return false;
    // Listing the names blocks the caller, so a silent bus may cost half a second at most here.
    bus->setTimeout(kBusTimeoutMs);
    const QStringList names = bus->registeredServiceNames();
    return names.contains("org.freedesktop.secrets") || names.contains("org.kde.kwalletd5");
}

}  // namespace

KeyringStorage::KeyringStorage(QString path, Keyring keyring) : path_(std::move(path)) {
    // Fills in the remembered answer, so the bus is not asked.
    if (keyring == Keyring::Never) keyringRunning_ = false;
    readJsonFile(path_, [this](const Json& stored) {
        for (const auto& [key, secret] : stored.items()) {
            entries_[QString::fromStdString(key)] =
                secret.is_null() ? Entry{Place::Keyring, std::nullopt} : Entry{Place::File, secret.get<QString>()};
        }
    });
}

// The answer to an open write can no longer reach this object, and the file holds null for it.
// Putting the secret itself in the file keeps it readable at the next start, whether or not the
// keyring took it.
KeyringStorage::~KeyringStorage() {
    bool unconfirmed = false;
    for (auto& [key, entry] : entries_) {
        if (entry.place != Place::OnItsWayToKeyring) continue;
        entry.place = Place::File;
        unconfirmed = true;
    }
    if (unconfirmed) store();
}

void KeyringStorage::read(const QString& key, QObject* context, Answer answer) {
    Reply<const std::optional<QString>&> reply(context, std::move(answer));
    const auto found = entries_.find(key);
    if (found == entries_.end()) return reply.later(this, std::nullopt);
    // A secret still in memory is answered without the keyring, so a read right after a write gets
    // the new text. Without a keyring, an entry that was left to one answers with nothing.
    if (found->second.secret || !keyringRunning()) return reply.later(this, found->second.secret);

    auto* job = new QKeychain::ReadPasswordJob(kKeyringFolder);
    run(job, key,
        [job, reply](bool succeeded) mutable { reply(succeeded ? std::optional(job->textData()) : std::nullopt); });
}

void KeyringStorage::write(const QString& key, const QString& secret) {
    // A secret on its way is stored as null, so its text enters the file only if the keyring fails
    // or the app ends first.
    entries_[key] = {keyringRunning() ? Place::OnItsWayToKeyring : Place::File, secret};
    store();
    if (!keyringRunning()) return;

    auto* job = new QKeychain::WritePasswordJob(kKeyringFolder);
    job->setTextData(secret);
    run(job, key, [this, key, secret](bool succeeded) {
        const auto found = entries_.find(key);
        // The key may have been removed or rewritten meanwhile. After writes of "a" and then "b",
        // the answer for "a" finds "b" here and must not settle its place.
        if (found == entries_.end() || found->second.secret != secret) return;
        found->second.place = succeeded ? Place::Keyring : Place::File;
        store();
    });
}

void KeyringStorage::remove(const QString& key) {
    if (entries_.erase(key) == 0) return;
    store();
    // Asked wherever the entry was kept, since an earlier write may have left a copy in the
    // keyring.
    if (keyringRunning()) run(new QKeychain::DeletePasswordJob(kKeyringFolder), key, {});
}

// Looks once and keeps the answer, so a keyring that starts later is not noticed by this object.
bool KeyringStorage::keyringRunning() {
    if (!keyringRunning_) {
        keyringRunning_ = keyringOnBus();
        if (!*keyringRunning_) logInfo("There is no keyring: secrets are kept in " + path_);
    }
    return *keyringRunning_;
}

void KeyringStorage::run(QKeychain::Job* job, const QString& key, std::function<void(bool)> done) {
    // The job deletes itself when it ends; the keyring library may call back into it until then.
    auto* deadline = new QTimer(job);
    const auto finish = [deadline, done = std::move(done)](bool succeeded, const QString& problem) {
        // A running timer means that the job has not ended yet, so the first of answer and
        // deadline wins. The timer must stay a repeating one: a single-shot timer is already
        // inactive when it emits timeout, and the deadline would be ignored.
        if (!deadline->isActive()) return;
        deadline->stop();
        if (!succeeded) logWarning("The keyring cannot be used: " + problem);
        if (done) done(succeeded);
    };
    connect(deadline, &QTimer::timeout, this, [finish] { finish(false, "it does not answer"); });
    connect(job, &QKeychain::Job::finished, this,
            [job, finish] { finish(job->error() == QKeychain::NoError, job->errorString()); });
    deadline->start(kKeyringTimeout);
    // The path in the key keeps data folders apart within the one keyring folder.
    job->setKey(path_ + ':' + key);
    job->start();
}

void KeyringStorage::store() const {
    Json stored = Json::object();
    for (const auto& [key, entry] : entries_) {
        // The secret is present here: an entry gets Place::File only together with its text.
        stored[key.toStdString()] = entry.place == Place::File ? Json(*entry.secret) : Json();
    }
    writeJsonFile(path_, stored);
}

}  // namespace solvira
