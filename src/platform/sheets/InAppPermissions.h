#pragma once

#include <QPointer>
#include <map>
#include <set>

#include "platform/Permissions.h"
#include "platform/sheets/Sheet.h"

namespace solvira {

/// The question whether the app may use the camera or the player's pictures. Closing it refuses.
class PermissionSheet : public solvira::Sheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the permissions service")
    Q_PROPERTY(bool aboutCamera READ aboutCamera CONSTANT)

public:
    explicit PermissionSheet(Permission permission) : permission_(permission) {}

    QString view() const override { return "PermissionView"; }
    bool aboutCamera() const { return permission_ == Permission::Camera; }
    Q_INVOKABLE void allow();

private:
    Permission permission_;
};

/// Asks on a sheet and remembers what was allowed. After a refusal the player can be asked again, so that a slip of
/// the finger does not lock a feature for good.
class InAppPermissions : public Permissions {
public:
    /// `path` is a file of its own, since permissions outlive a wipe of the preferences.
    explicit InAppPermissions(QString path);

    bool granted(Permission permission) const override { return granted_.contains(permission); }
    void request(Permission permission, QObject* context, Answer answer) override;
    void setGranted(Permission permission, bool granted) override;

private:
    QString path_;
    std::set<Permission> granted_;
    std::map<Permission, QPointer<PermissionSheet>> questions_;
};

}  // namespace solvira
