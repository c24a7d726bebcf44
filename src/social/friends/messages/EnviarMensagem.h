#pragma once

#include "social/friends/MessageBox.h"

namespace solvira {

/// Sends stickers, within the day's budget. The profile in the cloud holds the count; the device keeps a copy to show.
class EnviarMensagem : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MessageBox, messageBox)
    /// Stickers left today, as last known.
    STATE(int, qntdMensagens)
    /// The friends' send buttons rest until tomorrow.
    STATE(bool, desativaMsg)
    /// The picker is open for this friend.
    STATE(bool, open)
    STATE(QString, nomeDestinatarioText)
    /// The count has been read, and no sticker is on its way.
    STATE(bool, ready)

public:
    /// A friend's send button.
    Q_INVOKABLE void AbrirContainerSticker(const QString& name, const QString& code);
    Q_INVOKABLE void EnviarMensagemAction(const QString& sticker);
    Q_INVOKABLE void FecharContainer();

protected:
    void onStart() override;

private:
    void VerificarDia();
    void VereficarQntdMensagens();
    void storeCount(int count);
    void refuse(const QString& notice);
    void finishSending(const QString& recipientId, const QString& sticker);

    QString recipientCode_;
    bool sending_ = false;
};

}  // namespace solvira
