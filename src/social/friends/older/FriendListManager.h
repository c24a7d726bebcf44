#pragma once

#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// The first, simpler friend list. It keeps friends and stickers as arrays in one document each, and polls.
class FriendListManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Panel { NotSignedIn, NameEntry, List };
    Q_ENUM(Panel)

    STATE(Panel, panel, NotSignedIn)
    STATE(QString, friendCode)
    /// Objects with `playerName`, `playerFriendCode` and `playerUserId`.
    STATE(QVariantList, friendList)
    /// Objects with `friendName` and `sticker`, which is empty for an unknown one.
    STATE(QVariantList, messageList)

    Q_INVOKABLE void CreateUserDetailsAction(const QString& name);
    Q_INVOKABLE void AddFriendAction(const QString& typedCode);
    Q_INVOKABLE void SubmitMessageAction(const QString& friendUserId, const QString& sticker);

    Q_SIGNAL void friendAdded();
    Q_SIGNAL void messageSent();

protected:
    void onEnable() override;
    void onDisable() override { cancelInvokes(); }

private:
    void showList();
    void createProfile(const QString& name, int drawsLeft);
    void readFriends();
    void readMessages();
};

}  // namespace solvira
