#include "social/tree/save/ArvoreSaveManager.h"

#include <QDir>
#include <QFile>

#include "cloud/Cloud.h"
#include "cloud/RealtimeDatabase.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/save/FileEncryption.h"
#include "core/save/records/GameData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/Files.h"
#include "social/tree/save/TreeOwner.h"
#include "social/tree/save/TreePhotos.h"

namespace solvira {

namespace {

constexpr int kLongestStub = 4;

QString treeFile() {
    return service<Files>().path(ArvoreSaveManager::nameFile);
}

/// The signed-in player's id; empty for a guest.
QString treeUser() {
    const CloudUser* user = FirebaseAccountsHandler::user();
    return user && !user->isAnonymous() ? user->uid : QString();
}

/// The signed-in player's node; empty for a guest.
QString treeNode() {
    return treeUser().isEmpty() ? QString() : "savegame/" + treeUser();
}

QString stampOfNow() {
    return GameData::dateToString(service<Clock>().now());
}

ArvorePeople emptyTree() {
    ArvorePeople tree;
    tree.timestamp = stampOfNow();
    return tree;
}

ArvorePeople treeIn(const RealtimeValue& node) {
    ArvorePeople tree = ArvorePeople::fromJson(node.rawJson()).value_or(ArvorePeople());
    // A stamp that cannot be read counts as the earliest; an empty one would count as now.
    if (tree.timestamp.isEmpty()) tree.timestamp = "0";
    return tree;
}

/// Whether `tree` should take the place of `other`. One without persons never does.
bool supersedes(const ArvorePeople& tree, const ArvorePeople& other) {
    if (tree.pessoas.empty()) return false;
    return other.pessoas.empty() || GameData::parseData(tree.timestamp) > GameData::parseData(other.timestamp);
}

}  // namespace

ArvoreSaveManager& ArvoreSaveManager::instance() {
    if (!*instance_) world().addPersistent<ArvoreSaveManager>();
    return **instance_;
}

std::optional<ArvorePeople> ArvoreSaveManager::GenerateFromString(const QString& text) {
    if (text.size() <= kLongestStub) {
        logError("The family tree file cannot be read. Data is too short.");
        return std::nullopt;
    }
    const bool isPlain = text.startsWith("{\n") || text.startsWith("{\r\n");
    auto tree = ArvorePeople::fromJson(isPlain ? text : FileEncryption::Decrypt(text, savePassPhrase()));
    if (!tree) logError("The family tree file cannot be read.");
    return tree;
}

void ArvoreSaveManager::onAwake() {
    if (*instance_) return destroy();
    *instance_ = this;
    setObjectName("ArvoreSave");
    dados = emptyTree();
}

void ArvoreSaveManager::onEnable() {
    listen(FirebaseAccountsHandler::OnLoadData, [this] { load(); });
}

void ArvoreSaveManager::load(Callback callback) {
    startRoutine(loadingArvore(std::move(callback)));
}

Routine ArvoreSaveManager::loadingArvore(Callback callback) {
    followAccount();
    if (!unsaved_) readFile();
    const QString node = treeNode();
    if (!node.isEmpty()) {
        const int revision = revision_;
        const Task<RealtimeValue> request = service<Cloud>().realtime().get(node);
        co_await request.finished();
        const Result<RealtimeValue>& answer = request.result();
        if (!answer.ok()) {
            logWarning(QString("Could not read data from arvore, keeping local data. Fault? %1.")
                           .arg(answer.cancelled() ? "False" : "True"));
        } else if (revision == revision_ && node == treeNode()) {
            takeCloudTree(treeIn(answer.value()));
            claim();
        }
    }
    loaded = true;
    if (callback) callback(1);
}

/// Leaves another account's tree for the signed-in player's. A guest goes on with whichever tree is in use.
void ArvoreSaveManager::followAccount() {
    if (owner_.isEmpty()) owner_ = TreeOwner::current();
    const QString user = treeUser();
    if (user.isEmpty()) return;
    if (!TreeOwner::hasWaitingTree(user) && (owner_.isEmpty() || owner_ == user)) return;
    if (unsaved_) writeFile();
    TreeOwner::switchTo(user);
    if (std::exchange(owner_, user) == user) return;

    ++revision_;
    dados = emptyTree();
    fileIsDamaged_ = unsaved_ = false;
    readFile();
    replaced();
}

/// Makes the tree the signed-in player's, once it has been compared with that player's cloud copy.
void ArvoreSaveManager::claim() {
    owner_ = treeUser();
    if (!unsaved_ && fileIsOurs()) TreeOwner::set(owner_);
}

/// False when another account's file could not be put away.
bool ArvoreSaveManager::fileIsOurs() const {
    const QString fileOwner = TreeOwner::current();
    return fileOwner.isEmpty() || fileOwner == owner_;
}

/// A few names typed before signing in must not replace the account's whole family, however recent they are.
bool ArvoreSaveManager::isGuestTreeSmallerThan(const ArvorePeople& cloud) const {
    return owner_.isEmpty() && dados.pessoas.size() < cloud.pessoas.size();
}

void ArvoreSaveManager::takeCloudTree(ArvorePeople cloud) {
    const bool deviceIsNew = dados.isNew && !cloud.pessoas.empty();
    if (cloud == dados || !(deviceIsNew || supersedes(cloud, dados) || isGuestTreeSmallerThan(cloud))) return;
    dados = std::move(cloud);
    // Or an offline start would show the older tree, and a change to that would overwrite this one.
    if (!fileIsDamaged_) writeFile();
    replaced();
}

void ArvoreSaveManager::save(Callback callback) {
    ++revision_;
    dados.isNew = false;
    dados.timestamp = stampOfNow();
    writeFile();
    if (owner_.isEmpty()) {
        backUp();
    } else if (owner_ == treeUser()) {
        service<Cloud>().realtime().setRawJson(treeNode(), dados.toJson());
    }
    if (callback) callback(1);
}

void ArvoreSaveManager::backUp() {
    startRoutine(backingUp());
}

Routine ArvoreSaveManager::backingUp() {
    const QString node = treeNode();
    if (node.isEmpty() || dados.pessoas.empty()) co_return;
    const Task<RealtimeValue> request = service<Cloud>().realtime().get(node);
    co_await request.finished();
    if (!request.result().ok() || node != treeNode() || (!owner_.isEmpty() && owner_ != treeUser())) co_return;
    const ArvorePeople cloud = treeIn(request.result().value());
    if (!supersedes(dados, cloud) || isGuestTreeSmallerThan(cloud)) co_return;
    service<Cloud>().realtime().setRawJson(node, dados.toJson());
    claim();
}

void ArvoreSaveManager::forget() {
    ++revision_;
    dados = emptyTree();
    fileIsDamaged_ = unsaved_ = false;
    owner_.clear();
    QDir folder(service<Files>().dataFolder());
    // With the note of its owner and the damaged copies that were set aside.
    for (const QString& name : folder.entryList({QString(nameFile) + '*'}, QDir::Files)) folder.remove(name);
    TreePhotos::removeAll();
    replaced();
}

void ArvoreSaveManager::readFile() {
    if (!QFile::exists(treeFile()) || !fileIsOurs()) return;
    std::optional<ArvorePeople> stored = GenerateFromString(QString::fromUtf8(Files::read(treeFile()).value_or("")));
    fileIsDamaged_ = !stored;
    if (stored) dados = std::move(*stored);
}

void ArvoreSaveManager::writeFile() {
    unsaved_ = true;
    if (!fileIsOurs()) return;
    if (std::exchange(fileIsDamaged_, false)) Files::setAside(treeFile());
    unsaved_ = !writeEnciphered(treeFile(), dados.toJson());
}

}  // namespace solvira
