/*
 * Deletes an account in a coroutine that first collects every document to remove, then deletes the
 * saves, then commits the collected removals together, and finally clears the device. The steps
 * share removals_ and failed_: a step that fails sets the flag, and deleteEverything checks it
 * before going on. A failure returns the stage to Idle with a notice and leaves the device's data
 * alone. Preferences are cleared at quitting, once the stage is Deleted.
 */
#include "social/friends/profile/DeletarConta.h"

#include <QCoreApplication>

#include "cloud/Cloud.h"
#include "cloud/CloudAuth.h"
#include "cloud/CloudFiles.h"
#include "cloud/RealtimeDatabase.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "core/share/GeneratePrintscreen.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "social/friends/FriendDocuments.h"
#include "social/tree/save/ArvoreSaveManager.h"

namespace solvira {

void DeletarConta::deletarConta() {
    // Once the routine has set Deleting, a second press finds the stage changed and does nothing.
    if (*stage == Asking && FirebaseAccountsHandler::user()) startRoutine(deleteEverything());
}

Routine DeletarConta::deleteEverything() {
    stage = Deleting;
    const QString uid = friends::ownId();
    // Listing comes before any removal, so a failed read ends the attempt with nothing deleted. It
    // also assigns removals_ and failed_ afresh, which lets an attempt follow a failed one.
    co_await listDocuments(uid);
    if (!failed_) co_await removeSaves(uid);
    if (!failed_) {
        // Last, so that after a failure the code on screen still has its profile; and in one commit, because the
        // profile is what entitles the player to remove their entries in other lists.
        const Task<Done> commit = friends::documents().commit(removals_);
        co_await commit.finished();
        failed_ = !commit.result().ok();
    }
    if (failed_) {
        // Back to Idle, not Asking: the stage has to become Asking again before deletarConta
        // accepts another press.
        stage = Idle;
        messageBox->ShowFailBox("ErroAoApagar");
        co_return;
    }
    logInfo("File deleted successfully.");
    forgetLocally();
    stage = Deleted;
}

// The user id is taken by value because a coroutine outlives the statement that called it; a
// reference could dangle after the first suspension.
Routine DeletarConta::removeSaves(QString uid) {
    Cloud& cloud = service<Cloud>();
    std::vector<Task<Done>> requests{cloud.realtime().remove("savegame/" + uid),
                                     cloud.files().remove("general/" + uid + "/savegame.json")};
    // The quiz entry is filed under the Facebook user id, so it is removed just for players who
    // have that account linked.
    if (const ProviderInfo* facebook = FirebaseAccountsHandler::GetUserInfo(SocialNetwork::FACEBOOK)) {
        requests.push_back(cloud.realtime().remove("quiz/" + facebook->userId));
    }
    for (const Task<Done>& request : requests) {
        co_await request.finished();
        // A save that is not there counts as removed. Without this, a repeat after a half-finished
        // attempt would fail on what the first one had already deleted.
        failed_ |= !request.result().ok() && !request.result().failedWith(CloudError::Code::NotFound);
    }
}

Routine DeletarConta::listDocuments(QString uid) {
    removals_ = {DocumentWrite::remove(friends::profileOf(uid)), DocumentWrite::remove(friends::flagsOf(uid)),
                 DocumentWrite::remove("friend-list/" + uid), DocumentWrite::remove("friend-message/" + uid)};
    // Both reads are requested before the first wait, so neither has to wait for the other to
    // finish.
    const Task<Document> profile = friends::documents().get(friends::profileOf(uid));
    const Task<DocumentList> inbox = friends::documents().query({friends::inboxOf(uid)});
    co_await profile.finished();
    co_await inbox.finished();
    failed_ = !profile.result().ok() || !inbox.result().ok();
    if (failed_) co_return;

    for (const Document& message : inbox.result().value()) removals_ << DocumentWrite::remove(message.path);
    QString code = profile.result().value().fields["PlayerCode"].toString();
    const QString olderListCode = profile.result().value().fields["playerFriendCode"].toString();
    // One profile document can hold two codes: PlayerCode from MeuPerfil and playerFriendCode from
    // FriendListManager. When they are equal, the claim is handled once, below.
    if (olderListCode != code) co_await freeOlderListCode(uid, olderListCode);
    if (failed_) co_return;
    if (friends::isWellFormedCode(code)) {
        removals_ << DocumentWrite::remove(friends::claimOf(code));
    } else {
        // An empty code tells listFriendships that the player's entries in other lists cannot be
        // named, so it removes just the player's own.
        code.clear();
    }
    co_await listFriendships(uid, code);
}

Routine DeletarConta::freeOlderListCode(QString uid, QString code) {
    if (!friends::isWellFormedCode(code)) co_return;
    // Only the player's own claim: an older cloud may hold a profile that wears another's code.
    const Task<Document> claim = friends::documents().get(friends::claimOf(code));
    co_await claim.finished();
    failed_ = !claim.result().ok();
    if (!failed_ && claim.result().value().fields["uid"] == uid)
        removals_ << DocumentWrite::remove(friends::claimOf(code));
}

Routine DeletarConta::listFriendships(QString uid, QString code) {
    const Task<DocumentList> entries = friends::documents().query({friends::listOf(uid)});
    co_await entries.finished();
    failed_ = !entries.result().ok();
    if (failed_) co_return;

    for (const Document& entry : entries.result().value()) {
        removals_ << DocumentWrite::remove(entry.path);
        // An entry's id is the friend's code, while their list is filed under their user id, so
        // each friend's profile has to be looked up.
        const Task<DocumentList> theirs = friends::documents().query(friends::profilesWithCode(entry.id()));
        co_await theirs.finished();
        failed_ |= !theirs.result().ok();
        // A friend without a profile has no list to clean. After a failure the loop goes on, but
        // failed_ stays set and the commit is skipped.
        if (failed_ || code.isEmpty() || theirs.result().value().isEmpty()) continue;
        removals_ << DocumentWrite::remove(friends::listOf(theirs.result().value().first().id()) + '/' + code);
    }
}

// Runs after a successful deletion and again from MainMenuScene, so it must bear being repeated.
void DeletarConta::forgetLocally() {
    GeneralGameManager::forgetThePlayer();
    GeneralGameManager::PlayerName->clear();
    GeneralGameManager::PlayerCode->clear();
    ArvoreSaveManager::instance().forget();
    QFile::remove(GeneratePrintscreen::filePath());
    // At once, so that nothing is uploaded again even if the player never presses the last button.
    FirebaseAccountsHandler::auth().signOut();
}

// Preferences go here and not in forgetLocally, and a quit at any stage other than Deleted keeps
// them.
void DeletarConta::onQuit() {
    // The window was closed instead of the last button being pressed.
    if (*stage != Deleted) return;
    service<Preferences>().clear();
    service<Preferences>().save();
}

void DeletarConta::MainMenuScene() {
    forgetLocally();
    logInfo("Fechou App");
    scenes().load("MainMenu");
    QCoreApplication::quit();
}

}  // namespace solvira
