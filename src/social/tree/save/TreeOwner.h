#pragma once

#include <QString>

/// Whose tree is on the device. One tree is in use at a time; those of other accounts wait in folders of their own.
namespace solvira::TreeOwner {

/// The id of the user to whom the tree in use belongs; empty for a tree that no account has taken yet.
QString current();
void set(const QString& userId);
/// Whether a tree of this user was put away.
bool hasWaitingTree(const QString& userId);
/// Puts the tree in use away, with its photos, and brings back this user's, if any. When the files cannot be put
/// away, the owner stays as it was.
void switchTo(const QString& userId);

}  // namespace solvira::TreeOwner
