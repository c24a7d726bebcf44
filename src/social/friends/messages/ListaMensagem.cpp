/*
 * Mirrors the unread part of the player's inbox and opens one sticker at a time. Each snapshot
 * rebuilds the messages and the senders' names together, so one index fits both lists. Opening a
 * sticker takes it out of both and marks it read in the cloud.
 */
#include "social/friends/messages/ListaMensagem.h"

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "social/friends/messages/Stickers.h"

namespace solvira {

void ListaMensagem::onStart() {
    // The rest come as these are read.
    listener_ =
        friends::documents().listen({friends::inboxOf(friends::ownId()), "IsRead", false, friends::kShownAtMost}, this,
                                    [this](const DocumentList& unread) { show(unread); });
}

void ListaMensagem::show(const DocumentList& unread) {
    messages_.clear();
    QStringList senders;
    for (const Document& document : unread) {
        const auto message = MensagemDocument::read(document);
        // A skipped document enters neither list, which keeps their indexes equal.
        if (!message || opened_.contains(message->FirebaseId)) continue;
        messages_.push_back(*message);
        senders << message->From;
    }
    remetentes = senders;
    iconHaveMsgs = !senders.isEmpty();
}

void ListaMensagem::AbrirContainerMensagem(int index) {
    if (open || index < 0 || index >= std::ssize(messages_)) return;
    // A copy is needed, because the element is erased below while its id is still in use.
    const MensagemDocument message = messages_[index];
    nomeRemetenteText = message.From;
    idSprite = table<Stickers>().nameAt(message.StickerPath);
    open = true;

    opened_ << message.FirebaseId;
    // Opening index 1 of A, B, C leaves A, C in both lists, so index 1 now means C.
    messages_.erase(messages_.begin() + index);
    remetentes.edit([index](QStringList& senders) { senders.removeAt(index); });
    iconHaveMsgs = !messages_.empty();
    friends::documents().update(friends::inboxOf(friends::ownId()) + '/' + message.FirebaseId, {{"IsRead", true}});
    EventsHandler::instance().newEvent("amigos_READ_" + *idSprite);
}

void ListaMensagem::ShowGift() {
    if (open) presenteAnim = true;
    FecharContainer(false);
}

void ListaMensagem::FecharContainer(bool ganhaMoeda) {
    // The test of open lets a sticker pay one coin at most, even if closing is asked for twice.
    if (open && ganhaMoeda) playerSave().carteira.AddSaldo(1);
    open = false;
}

}  // namespace solvira
