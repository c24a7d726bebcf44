/*
 * Finds or creates the player's profile and makes friendships by code. At the start a code already
 * in memory is used as it is; otherwise the stored profile is read. Creating a profile and
 * befriending both run as transactions whose decide function returns no writes to refuse, and the
 * continuation then works out why. The busy flag spans each chain of requests, and every failing
 * end goes through fail, which clears it.
 */
#include "social/friends/profile/MeuPerfil.h"

#include "core/accounts/Support.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "social/friends/FriendDocuments.h"

namespace solvira {

namespace {

constexpr int kShortestCode = 8;
constexpr int kMostCodeDraws = 5;

}  // namespace

void MeuPerfil::onStart() {
    if (!GeneralGameManager::PlayerCode->isEmpty()) return SetupPanel();
    friends::documents().get(friends::profileOf(friends::ownId())).then(this, [this](const Result<Document>& read) {
        // After a failed read the player may ask for a profile all the same: a stored code is kept then.
        if (!read.ok()) messageBox->ShowFailBox("Erro");
        const auto profile = read.ok() ? AmigoPerfilDocument::read(read.value()) : std::nullopt;
        // Without a usable profile the panel is set up all the same, with an empty code.
        profile ? takeProfile(profile->PlayerName, profile->PlayerCode) : SetupPanel();
    });
}

void MeuPerfil::takeProfile(const QString& name, const QString& code) {
    *GeneralGameManager::PlayerName = name;
    *GeneralGameManager::PlayerCode = code;
    SetupPanel();
}

void MeuPerfil::SetupPanel() {
    // The code is set before known, so whoever reacts to known finds it in place.
    codigoAmigoText = *GeneralGameManager::PlayerCode;
    known = true;
}

// Also serves checks made before busy is set. A failing path that left without it after that point
// would keep the buttons resting.
void MeuPerfil::fail(const QString& notice) {
    busy = false;
    messageBox->ShowFailBox(notice);
}

void MeuPerfil::criarNovoPerfil(const QString& name) {
    if (busy) return;
    if (!friends::isValidName(name)) return fail("NomeInvalido");
    busy = true;
    criarNovoPerfil2(name, kMostCodeDraws);
}

// Makes one attempt with one drawn code; busy stays set while it calls itself for the next.
void MeuPerfil::criarNovoPerfil2(const QString& name, int drawsLeft) {
    const QString uid = friends::ownId();
    const QString drawn = Ruvo::Support::generateFriendCode(name);
    // The lambdas capture by copy, so the code is held through a shared pointer: decide fills it
    // in, and the continuation reads the same string.
    const auto code = std::make_shared<QString>();
    const auto decide = [=](const DocumentList& read) -> DocumentWrites {
        const QString stored = read[0].fields["PlayerCode"].toString();
        *code = friends::isWellFormedCode(stored) ? stored : drawn;
        // A collision matters just for a newly drawn code. With "AB12CD34" stored and "XY98ZT76"
        // drawn, the stored one is kept and the claim on the drawn one is ignored; with nothing
        // stored, a claim on "XY98ZT76" yields no writes and another draw.
        if (*code != stored && read[1].exists) return {};
        // Merging keeps the other fields of the document, among them the playerFriendCode that
        // FriendListManager stores there.
        return {DocumentWrite::merge(friends::profileOf(uid),
                                     {{"PlayerName", name}, {"PlayerCode", *code}, {"Mensagens", "5"}}),
                DocumentWrite::set(friends::claimOf(*code), {{"uid", uid}})};
    };
    friends::documents()
        .runTransaction({friends::profileOf(uid), friends::claimOf(drawn)}, this, decide)
        .then(this, [=, this](const Result<bool>& written) {
            // False means the drawn code was taken, which is final on the last draw; an error ends
            // the attempt at once.
            if (!written.ok() || (!written.value() && drawsLeft == 1)) return fail("Erro");
            if (!written.value()) return criarNovoPerfil2(name, drawsLeft - 1);
            busy = false;
            takeProfile(name, *code);
            messageBox->ShowSuccessMessage("PerfilCriado");
            friends::documents()
                .set(friends::flagsOf(uid), {{"FriendsNotification", false}, {"MessageNotification", false}})
                .then(this, [](const Result<Done>& flags) {
                    if (flags.ok()) logInfo("Coleção de notificação criada");
                });
        });
}

void MeuPerfil::AdicionarNovoAmigo(const QString& typedCode) {
    // Normalised first, so that "ab12cd34" is recognised as the player's own "AB12CD34".
    const QString code = typedCode.trimmed().toUpper();
    if (busy) return;
    if (code.size() < kShortestCode) return fail("CodigoCurto");
    if (code == *codigoAmigoText) return fail("CodigoProprio");
    // Returns without a notice from here; the list's limiteExcedido already shows the state.
    if (amigoLista->limiteExcedido) return;
    if (!friends::isWellFormedCode(code)) return fail("NaoEncontrado");

    busy = true;
    friends::documents().query(friends::profilesWithCode(code)).then(this, [this](const Result<DocumentList>& found) {
        if (!found.ok()) return fail("ErroAoAdicionar");
        const auto amigo = found.value().isEmpty() ? std::nullopt : AmigoPerfilDocument::read(found.value().first());
        if (!amigo) return fail("NaoEncontrado");
        // Copied out of the result, because the inner continuation uses it after this one has
        // returned.
        const Document profile = found.value().first();
        // Whether they are at the limit is all that counts, however many others have written themselves in.
        friends::documents()
            .query({friends::listOf(profile.id()), {}, {}, friends::limiteAmigos})
            .then(this, [this, profile, entry = amigo->entry(profile)](const Result<DocumentList>& theirs) {
                theirs.ok() ? befriend(profile.id(), entry, theirs.value().size()) : fail("ErroAoAdicionar");
            });
    });
}

void MeuPerfil::befriend(const QString& friendId, const QJsonObject& entry, qsizetype qntdAmigosDele) {
    // Each entry is named by the other player's code and sits in its holder's list. RemoverAmigo
    // and DeletarConta rebuild these same paths to remove a friendship.
    const QString ownEntry = friends::listOf(friends::ownId()) + '/' + entry["PlayerCode"].toString();
    const QString theirEntry = friends::listOf(friendId) + '/' + *codigoAmigoText;
    const QJsonObject self{{"PlayerName", *GeneralGameManager::PlayerName}, {"PlayerCode", *codigoAmigoText}};
    // A refusal has two causes that both come back as false; this flag tells them apart for the
    // notice.
    const auto alreadyFriends = std::make_shared<bool>();
    const auto decide = [=](const DocumentList& read) -> DocumentWrites {
        *alreadyFriends = read[0].exists;
        if (*alreadyFriends || qntdAmigosDele >= friends::limiteAmigos) return {};
        return {DocumentWrite::set(ownEntry, entry), DocumentWrite::set(theirEntry, self)};
    };
    friends::documents().runTransaction({ownEntry}, this, decide).then(this, [=, this](const Result<bool>& added) {
        if (!added.ok()) return fail("ErroAoAdicionar");
        // The typed code is spent when the friendship exists, whether new or old. After an error
        // or a full list it stays in the field for another try.
        if (added.value() || *alreadyFriends) Q_EMIT codeSpent();
        if (!added.value()) return fail(*alreadyFriends ? "JaAdicionado" : "AmigosDemais");
        busy = false;
        messageBox->ShowSuccessMessage("AmigoAdicionado");
        // Raises the flag in the friend's own document, which their VerLista lowers again.
        friends::documents().merge(friends::flagsOf(friendId), {{"FriendsNotification", true}});
    });
}

}  // namespace solvira
