/*
 * Answers permission requests from a set of grants kept in a JSON file, and asks on a sheet when
 * the grant is missing. allow() records the grant and then closes the sheet, and closed() makes
 * the waiting requests read the set again. A sheet closed without allow() therefore answers false.
 */
#include "platform/sheets/InAppPermissions.h"

#include "platform/JsonFile.h"
#include "platform/Reply.h"

namespace solvira {
namespace {

constexpr std::pair<Permission, const char*> kStoredNames[] = {{Permission::Camera, "camera"},
                                                               {Permission::Storage, "storage"}};

}  // namespace

void PermissionSheet::allow() {
    // The grant comes before close(), since closed() makes the waiting requests look it up; in the
    // other order they would answer false.
    if (isOpen()) service<Permissions>().setGranted(permission_, true);
    close();
}

InAppPermissions::InAppPermissions(QString path) : path_(std::move(path)) {
    readJsonFile(path_, [this](const Json& stored) {
        for (const auto& [permission, name] : kStoredNames) {
            if (stored.value(name, false)) granted_.insert(permission);
        }
    });
}

void InAppPermissions::request(Permission permission, QObject* context, Answer answer) {
    Reply<bool> reply(context, std::move(answer));
    if (granted(permission)) return reply(true);

    QPointer<PermissionSheet>& question = questions_[permission];
    std::unique_ptr<PermissionSheet> fresh;
    // A request made while the question is still open joins that sheet, so one close answers both.
    if (!question || !question->isOpen()) {
        fresh = std::make_unique<PermissionSheet>(permission);
        question = fresh.get();
    }
    QObject::connect(question, &Sheet::closed, [this, permission, reply]() mutable { reply(granted(permission)); });
    if (fresh) service<SheetHost>().present(std::move(fresh));
}

void InAppPermissions::setGranted(Permission permission, bool granted) {
    if (granted) {
        granted_.insert(permission);
    } else {
        granted_.erase(permission);
    }
    Json stored;
    for (const auto& [each, name] : kStoredNames) stored[name] = granted_.contains(each);
    writeJsonFile(path_, stored);
    changed();
}

}  // namespace solvira
