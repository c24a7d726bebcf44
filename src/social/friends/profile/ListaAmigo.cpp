/*
 * Mirrors the player's friend entries from a cloud listener into the cards, the count and the
 * limit flag. Removing a friend changes the cloud and not the cards, which follow when the
 * listener reports the change. MeuPerfil reads limiteExcedido before it adds anyone.
 */
#include "social/friends/profile/ListaAmigo.h"

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "social/friends/FriendDocuments.h"

namespace solvira {

void ListaAmigo::onStart() {
    listener_ = friends::documents().listen({friends::listOf(friends::ownId()), {}, {}, friends::kShownAtMost}, this,
                                            [this](const DocumentList& entries) { show(entries); });
}

// Rebuilds all the cards on each report, so a removed friend disappears without any separate
// bookkeeping.
void ListaAmigo::show(const DocumentList& entries) {
    QVariantList cards;
    for (const Document& entry : entries) {
        // An entry is named by the friend's code, which its removal follows.
        const auto amigo = AmigoPerfilDocument::read(entry);
        // Entries that cannot be read or whose id is no proper code are left out, and so are not
        // counted either. RemoverAmigo puts the code into a document path.
        if (amigo && friends::isWellFormedCode(amigo->FirestoreId)) {
            cards << QVariantMap{{"name", amigo->PlayerName}, {"code", amigo->FirestoreId}};
        }
    }
    amigos = cards;
    qntdMeusAmigos = static_cast<int>(cards.size());
    // Reaching the limit is enough: if it were 30, the flag would be set at 30 cards and clear at
    // 29.
    limiteExcedido = qntdMeusAmigos >= friends::limiteAmigos;
    EventsHandler::instance().newEvent(QString("amigos_ADD_counttotal_%1").arg(*qntdMeusAmigos));
}

void ListaAmigo::VerLista() {
    friends::documents().merge(friends::flagsOf(friends::ownId()),
                               {{"FriendsNotification", false}, {"MessageNotification", false}});
    open = true;
}

void ListaAmigo::RemoverAmigo(const QString& code) {
    const QString ownEntry = friends::listOf(friends::ownId()) + '/' + code;
    // Copied now, because the lambda that needs it runs after the query has been answered.
    const QString ownCode = *GeneralGameManager::PlayerCode;
    // Both entries go in one commit, so that no failure leaves a friendship one-sided.
    friends::documents()
        .query(friends::profilesWithCode(code))
        .andThen(this,
                 [ownEntry, ownCode](const DocumentList& profiles) {
                     DocumentWrites removals{DocumentWrite::remove(ownEntry)};
                     // If nobody has that code any more, the player's own entry is still removed.
                     if (!profiles.isEmpty())
                         removals << DocumentWrite::remove(friends::listOf(profiles.first().id()) + '/' + ownCode);
                     return friends::documents().commit(removals);
                 })
        .then(this, [this](const Result<Done>& removal) {
            if (!removal.ok()) messageBox->ShowFailBox("Erro");
        });
}

}  // namespace solvira
