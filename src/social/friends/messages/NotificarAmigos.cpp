/*
 * Reads the player's notification flags from the cloud when a check is requested, and shows one
 * notice about new friends, new stickers or both. A stored mark stops further notices once one was
 * shown, and onQuit() takes it back.
 */
#include "social/friends/messages/NotificarAmigos.h"

#include "core/navigation/TransicaoFases.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "social/friends/FriendDocuments.h"

namespace solvira {

namespace {

constexpr auto kAnnouncedKey = "NotificarAmigos";

bool isRaised(const Document& flags, const char* name) {
    // The flag may be a boolean or a text: true, "true" and "True" all count, while a missing
    // field gives an empty text and does not.
    return flags.fields[name].toVariant().toString().compare("true", Qt::CaseInsensitive) == 0;
}

QString newsText(bool amigoNovo, bool mensagemNova) {
    if (amigoNovo) return phrase(mensagemNova ? "PopupNotificacao/NovosAmigosEMsg" : "PopupNotificacao/NovosAmigos");
    return phrase("PopupNotificacao/VoceTem") + ' ' + phrase("PopupNotificacao/MensagensNovas") + ' ' +
           phrase("PopupNotificacao/AcesseAmigos");
}

}  // namespace

void NotificarAmigos::onAwake() {
    // The end of a hold needs a frame, so that a check that was waiting gets its turn.
    connect(this, &NotificarAmigos::heldChanged, this, [] { world().askForFrames(); });
}

void NotificarAmigos::onFixedUpdate() {
    // held is tested first, so a request made during a hold stays pending instead of being used
    // up.
    if (held || !std::exchange(enviarNovamente, false)) return;
    if (friends::ownId().isEmpty() || service<Preferences>().getInt(kAnnouncedKey) != 0) return;
    friends::documents().get(friends::flagsOf(friends::ownId())).then(this, [this](const Result<Document>& flags) {
        if (flags.ok()) announce(flags.value());
    });
}

void NotificarAmigos::announce(const Document& flags) {
    if (!flags.exists) return logInfo(QString("Document %1 does not exist!").arg(flags.id()));
    const bool amigosNotification = isRaised(flags, "FriendsNotification");
    const bool mensagemNotification = isRaised(flags, "MessageNotification");
    if (!amigosNotification && !mensagemNotification) return;
    textMsg = newsText(amigosNotification, mensagemNotification);
    notificationObj = true;
    // The mark is set once a notice is shown; a failed read or lowered flags leave later checks
    // possible.
    service<Preferences>().setInt(kAnnouncedKey, 1);
}

void NotificarAmigos::onQuit() {
    service<Preferences>().setInt(kAnnouncedKey, 0);
}

void NotificarAmigos::CarregaCafeteria() {
    notificationObj = false;
    goToScene("Cafeteria");
}

}  // namespace solvira
