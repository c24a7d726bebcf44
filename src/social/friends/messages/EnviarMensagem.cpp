/*
 * Sends a sticker to a friend and keeps the day's count in step between the preferences and the
 * cloud profile. Opening the picker reads the count from the profile, and sending waits for that
 * through ready. A send looks up the recipient by code, adds the message to that inbox, and lowers
 * the count after success. While it runs, sending_ keeps the picker open.
 */
#include "social/friends/messages/EnviarMensagem.h"

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "platform/Preferences.h"
#include "social/friends/FriendDocuments.h"
#include "social/friends/messages/Stickers.h"
#include "training/daily/BlockGameUsageInfo.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

namespace {

constexpr auto kLeftKey = "qntdMensagensRest";
constexpr auto kNewDayKey = "NovoDia";
constexpr auto kDisabledKey = "DesativaMsg";
constexpr auto kLimitKey = "LimiteDeAmigosTxt";

}  // namespace

void EnviarMensagem::onStart() {
    // This has to come first, since on a new day it resets the values that the next two lines
    // read.
    VerificarDia();
    qntdMensagens = service<Preferences>().getInt(kLeftKey, friends::limiteMensagem);
    desativaMsg = service<Preferences>().getInt(kDisabledKey) == 1;
}

void EnviarMensagem::VerificarDia() {
    if (!BlockGameUsageInfo::instance().checkMessageDate()) return;
    Preferences& preferences = service<Preferences>();
    preferences.setInt(kLeftKey, preferences.getInt(kLimitKey, friends::limiteMensagem));
    preferences.setInt(kNewDayKey, 1);
    preferences.setInt(kDisabledKey, 0);
}

void EnviarMensagem::AbrirContainerSticker(const QString& name, const QString& code) {
    if (open) return;
    if (qntdMensagens == 0) return refuse("LimiteAtingido");
    nomeDestinatarioText = name;
    recipientCode_ = code;
    ready = false;
    open = true;
    service<Preferences>().setInt(kLimitKey, friends::limiteMensagem);
    VereficarQntdMensagens();
}

void EnviarMensagem::VereficarQntdMensagens() {
    friends::documents().get(friends::profileOf(friends::ownId())).then(this, [this](const Result<Document>& profile) {
        if (!profile.ok()) {
            FecharContainer();
            return messageBox->ShowFailBox("ErroAoEnviar");
        }
        // A new profile holds the count as a text, a used one as a number.
        const int stored = profile.value().fields["Mensagens"].toVariant().toInt();
        // The profile still holds the count of an earlier day until the first sticker of the new
        // day is sent, so a stored 0 is read as the full 5 while the flag is set.
        const bool newDay = profile.value().exists && service<Preferences>().getInt(kNewDayKey) == 1;
        // Otherwise the stored value is held between 0 and 5: 9 becomes 5, and a missing field
        // becomes 0.
        storeCount(newDay ? friends::limiteMensagem : std::clamp(stored, 0, friends::limiteMensagem));
        // Closing and reopening the picker can leave two reads under way. If the second one ends
        // during a send, ready has to stay false.
        ready = !sending_;
    });
}

void EnviarMensagem::storeCount(int count) {
    qntdMensagens = count;
    service<Preferences>().setInt(kLeftKey, count);
}

// The flag is stored too, so the buttons still rest after a restart, until VerificarDia() clears
// it on a new day.
void EnviarMensagem::refuse(const QString& notice) {
    desativaMsg = true;
    service<Preferences>().setInt(kDisabledKey, 1);
    messageBox->ShowFailBox(notice);
}

void EnviarMensagem::FecharContainer() {
    if (!sending_) open = false;
}

void EnviarMensagem::EnviarMensagemAction(const QString& sticker) {
    if (!open || !ready) return;
    if (qntdMensagens <= 0) return refuse("SemMensagens");
    ready = false;
    sending_ = true;

    const QJsonObject message{{"From", *GeneralGameManager::PlayerName},
                              {"FromId", *GeneralGameManager::PlayerCode},
                              {"IsRead", false},
                              {"StickerPath", Stickers::kFolder + sticker}};
    // The id found by the query is needed again after the message is added, so both steps share
    // this string.
    const auto recipient = std::make_shared<QString>();
    friends::documents()
        .query(friends::profilesWithCode(recipientCode_))
        .andThen(this,
                 [message, recipient](const DocumentList& profiles) -> Task<QString> {
                     // Returning an error skips the add and arrives in the last step as a failed
                     // result.
                     if (profiles.isEmpty()) return CloudError(CloudError::Code::NotFound, "The friend has no profile");
                     *recipient = profiles.first().id();
                     return friends::documents().add(friends::inboxOf(*recipient), message);
                 })
        .then(this, [this, recipient, sticker](const Result<QString>& sent) {
            // This is cleared before finishSending(), whose FecharContainer() would otherwise
            // leave the picker open. After a failure the picker stays open, the count is untouched
            // and the player can try again.
            sending_ = false;
            ready = true;
            sent.ok() ? finishSending(*recipient, sticker) : messageBox->ShowFailBox("ErroAoEnviar");
        });
}

void EnviarMensagem::finishSending(const QString& recipientId, const QString& sticker) {
    EventsHandler::instance().newEvent("amigos_SEND_" + sticker);
    storeCount(qntdMensagens - 1);
    // From here the lowered count applies, for example 4 after the first sticker. With the flag
    // still set, the next opening would give 5 again.
    service<Preferences>().setInt(kNewDayKey, 0);
    logInfo(QString::number(qntdMensagens));
    EventsHandler::instance().newEvent(QString("amigos_LIMIT_%1").arg(*qntdMensagens));
    friends::documents().merge(friends::profileOf(friends::ownId()), {{"Mensagens", *qntdMensagens}});
    friends::documents().merge(friends::flagsOf(recipientId), {{"MessageNotification", true}});

    messageBox->ShowSuccessMessage("Enviada");
    if (DesafioDiarioManager* challenge = DesafioDiarioManager::instance()) challenge->endAGame("Cafeteria", "");
    FecharContainer();
}

}  // namespace solvira
