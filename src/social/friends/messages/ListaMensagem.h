#pragma once

#include <QVariantList>

#include "engine/Component.h"
#include "social/friends/FriendDocuments.h"

namespace solvira {

/// The unread stickers, kept up to date from the cloud, and the one that is open.
class ListaMensagem : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The senders' names.
    STATE(QStringList, remetentes)
    STATE(bool, iconHaveMsgs)

    STATE(bool, open)
    STATE(QString, nomeRemetenteText)
    /// The open sticker's name; empty when this version of the game does not have it.
    STATE(QString, idSprite)
    /// The gift is on stage. It pays the coin itself.
    STATE(bool, presenteAnim)

public:
    /// Shows a sticker and marks it read.
    Q_INVOKABLE void AbrirContainerMensagem(int index);
    /// Closes the sticker for the gift.
    Q_INVOKABLE void ShowGift();
    Q_INVOKABLE void FecharContainer(bool ganhaMoeda);

protected:
    void onStart() override;

private:
    void show(const DocumentList& unread);

    ListenerRegistration listener_;
    std::vector<MensagemDocument> messages_;
    /// Opened already, though the cloud may list them for a moment more.
    QStringList opened_;
};

}  // namespace solvira
