/*
 * Builds family trees for tests through addRelative, the same way relatives are added when
 * editing. playerAlone gives the starting tree, grow adds one relative to a given person, and
 * largeFamily combines both.
 */
#pragma once

#include "social/tree/editing/Relations.h"

namespace solvira {

inline ArvorePeople playerAlone(const QString& name = "Conceição") {
    ArvorePeople tree;
    tree.mainPessoaID = Person::kPlayerId;
    Person& player = tree.pessoas.emplace_back();
    player.name = name;
    player.parentesco = relation::kPlayer;
    return tree;
}

/// Adds a relative and gives its id.
inline int grow(ArvorePeople& tree, int to, LinkKind kind) {
    // The name takes the size before adding, so the first relative beside the player is "Parente
    // 1".
    return addRelative(tree, to, kind, QString("Parente %1").arg(tree.pessoas.size())).id;
}

/// Sixty people over five generations.
inline ArvorePeople largeFamily() {
    using enum LinkKind;
    // Player 1, parents 2, grandparents 4, five siblings with spouses 10, spouse 1, and seven
    // children with spouse and four children each 42: 60.
    ArvorePeople tree = playerAlone();
    const int mother = grow(tree, 0, Pais);
    for (const int parent : {mother, grow(tree, 0, Pais)}) grow(tree, grow(tree, parent, Pais), Conjuge);
    for (int i = 0; i < 5; ++i) grow(tree, grow(tree, mother, Filhos), Conjuge);
    grow(tree, 0, Conjuge);
    for (int i = 0; i < 7; ++i) {
        const int child = grow(tree, 0, Filhos);
        grow(tree, child, Conjuge);
        for (int j = 0; j < 4; ++j) grow(tree, child, Filhos);
    }
    return tree;
}

}  // namespace solvira
