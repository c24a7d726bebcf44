#pragma once

#include "social/tree/editing/TreeWarning.h"
#include "social/tree/save/ArvorePeople.h"

// Who may be added to or taken from the tree, and the links that follow. Ids must name members of the tree.

namespace solvira {

/// What a new relative is to the person whom it is added to.
enum class LinkKind { Pais, Conjuge, Filhos };

/// The new relative's relation to the player, given that of the selected person; empty when there is none.
QString relationOfNew(const QString& parentesco_origem, LinkKind kind);

TreeRefusal checkLink(const ArvorePeople& tree, int selectedId, LinkKind kind);
/// Adds a relative that `checkLink` allows, and gives it its id, relation and links.
Person& addRelative(ArvorePeople& tree, int selectedId, LinkKind kind, const QString& name);

/// Refuses, among others, to remove anyone through whom alone somebody else is drawn.
TreeRefusal checkRemoval(const ArvorePeople& tree, int id);
/// Takes the person and every link to the person out of the tree.
void removeRelative(ArvorePeople& tree, int id);

}  // namespace solvira
