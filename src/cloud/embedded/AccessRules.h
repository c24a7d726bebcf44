#pragma once

#include <functional>
#include <optional>

#include "cloud/CloudError.h"
#include "cloud/CloudUser.h"
#include "cloud/Document.h"

namespace solvira {

inline CloudError permissionDenied(const QString& path) {
    return {CloudError::Code::PermissionDenied, "The access rules refuse this use of " + path + "."};
}

/// Who may do what in the embedded cloud, for one signed-in caller. The rule files in firebase/ say the same to
/// Firebase, and the contract tests hold both to it: change them together.
class AccessRules {
public:
    using Lookup = std::function<Document(const QString& path)>;

    /// `before` and `after` give any document as it is before and after the writes being judged.
    AccessRules(QString uid, Lookup before, Lookup after);

    bool mayWrite(const QString& path) const;

    /// `path` is a document's or a collection's.
    static bool mayRead(const CloudUser& caller, const QString& path);
    static bool ownsFile(const CloudUser& caller, const QString& path);
    static bool ownsNode(const CloudUser& caller, const QString& path);
    static bool isPublicNode(const QString& path);
    /// Whether the owner may store `value` at `path`: a family tree's texts are bounded.
    static bool mayStoreNode(const QString& path, const QJsonValue& value);

private:
    struct Change {
        Document before;
        Document after;

        QStringList changedFields() const;
        /// What was appended to the list in `field`, when that is the only change.
        std::optional<QJsonObject> appendedTo(const QString& field) const;
    };

    bool mayWriteProfile(const Change& change) const;
    bool mayWriteCodeClaim(const Change& change) const;
    bool mayWriteOthersFriend(const Change& change) const;
    bool mayWriteMessage(const QString& recipient, const Change& change) const;
    bool mayRaiseFlags(const Change& change) const;
    bool mayJoinPrototypeList(const Change& change) const;
    bool maySendPrototypeMessage(const QString& recipient, const Change& change) const;

    QString profilePath() const { return "user-details/" + uid_; }
    QJsonValue own(const QString& field) const;
    QJsonObject ownPrototypeEntry() const;

    QString uid_;
    Lookup before_;
    Lookup after_;
};

}  // namespace solvira
