/*
 * Decides which relatives can be added or removed, and changes the links between records. Links
 * are ids held on both sides: a parent's filhos matches the child's pais, and conjuge points both
 * ways, so linkChild and marry write both records. addRelative and removeRelative check nothing
 * themselves; checkLink and checkRemoval have to come first.
 */
#include "social/tree/editing/Relations.h"

#include <limits>

#include "social/tree/layout/TreeDrawing.h"

namespace solvira {

namespace {

constexpr size_t kMostParents = 2;

struct RelationRow {
    QLatin1String selected;
    /// By `LinkKind`.
    std::array<QLatin1String, 3> added;
};

constexpr QLatin1String kRefused;
// relationOfNew indexes a row by the value of LinkKind, so the columns must stay in the order
// Pais, Conjuge, Filhos. A parent's new child, for example, is stored as a sibling, seen from the
// player.
constexpr RelationRow kRelationTable[] = {
    {relation::kPlayer, {relation::kParent, relation::kSpouse, relation::kChild}},
    {relation::kParent, {relation::kGrandparent, relation::kParent, relation::kSibling}},
    {relation::kChild, {relation::kSpouse, relation::kChild, relation::kGrandchild}},
    {relation::kGrandchild, {relation::kChild, relation::kGrandchild, kRefused}},
    {relation::kSibling, {relation::kParent, relation::kSibling, kRefused}},
    {relation::kGrandparent, {kRefused, relation::kGrandparent, kRefused}},
    {relation::kSpouse, {kRefused, kRefused, relation::kChild}},
};

TreeRefusal checkNewParent(const ArvorePeople& tree, const Person& child) {
    if (child.pais.size() >= kMostParents) return TreeWarning::pais;
    // The second parent becomes the first one's spouse.
    if (!child.pais.empty() && tree.getPessoa(child.pais.front())->hasConjuge()) return TreeWarning::conjuge;
    // The layout has no place for the parents of those who married into the family.
    const bool isMainLine = child.isPlayer() || std::ranges::count(child.filhos, Person::kPlayerId) > 0;
    // The main line here is the player and the player's parents. Others are refused only when they
    // are married and have no parent yet; an unmarried person passes.
    if (!isMainLine && child.pais.empty() && child.hasConjuge()) return TreeWarning::parentesco;
    return std::nullopt;
}

/// The last record's id plus one, or in a damaged tree the next one that is free.
int nextId(const ArvorePeople& tree) {
    // The tree must hold at least one person. After a last id of 7 comes 8, or 9 if 8 is in use.
    int id = tree.pessoas.back().id;
    do {
        // The largest int wraps round to 1, since adding to it would overflow.
        id = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    } while (tree.getPessoa(id));
    return id;
}

void linkChild(Person& parent, Person& child) {
    parent.filhos.push_back(child.id);
    child.pais.push_back(parent.id);
}

void marry(Person& one, Person& other) {
    one.conjuge = other.id;
    other.conjuge = one.id;
}

size_t countDrawn(const ArvorePeople& tree) {
    // Only the number of cards is wanted, so a nominal card of 1 by 1 will do.
    ArvoreDistribuicao layout(tree, TreeSpacing::forCard({1, 1}));
    return drawTree(layout).size();
}

}  // namespace

QString relationOfNew(const QString& parentesco_origem, LinkKind kind) {
    for (const RelationRow& row : kRelationTable) {
        if (row.selected == parentesco_origem) return row.added[static_cast<size_t>(kind)];
    }
    // A relation without a row ends up like a refused one: checkLink turns the empty result into a
    // warning.
    return {};
}

TreeRefusal checkLink(const ArvorePeople& tree, int selectedId, LinkKind kind) {
    const Person& selected = *tree.getPessoa(selectedId);
    // This comes before the table, whose row for a spouse would refuse too, but with the
    // parentesco warning.
    if (kind == LinkKind::Conjuge && (selected.hasConjuge() || selected.parentesco == relation::kSpouse)) {
        return TreeWarning::conjuge;
    }
    if (relationOfNew(selected.parentesco, kind).isEmpty()) return TreeWarning::parentesco;
    return kind == LinkKind::Pais ? checkNewParent(tree, selected) : std::nullopt;
}

Person& addRelative(ArvorePeople& tree, int selectedId, LinkKind kind, const QString& name) {
    // The id is taken while the last record is still an existing person. The selected person is
    // looked up after emplace_back, which may move the records.
    const int id = nextId(tree);
    Person& added = tree.pessoas.emplace_back();
    added.id = id;
    added.name = name;
    Person& selected = *tree.getPessoa(selectedId);
    added.parentesco = relationOfNew(selected.parentesco, kind);

    switch (kind) {
        case LinkKind::Pais:
            if (!selected.pais.empty()) marry(added, *tree.getPessoa(selected.pais.front()));
            linkChild(added, selected);
            break;
        case LinkKind::Conjuge:
            marry(added, selected);
            // The new spouse becomes a parent of the children already there, just as a new child
            // below is linked to both spouses.
            for (const int child : selected.filhos) linkChild(added, *tree.getPessoa(child));
            break;
        case LinkKind::Filhos:
            linkChild(selected, added);
            if (selected.hasConjuge()) linkChild(*tree.getPessoa(selected.conjuge), added);
            break;
    }
    return added;
}

TreeRefusal checkRemoval(const ArvorePeople& tree, int id) {
    const Person& person = *tree.getPessoa(id);
    if (!person.pais.empty() && !person.filhos.empty()) return TreeWarning::apagarTendoPaiEFillho;
    if (!person.pais.empty() && person.hasConjuge()) return TreeWarning::apagarComConjuge;
    ArvorePeople without = tree;
    removeRelative(without, id);
    // Removal may cost one drawn card, the person's own. With 10 cards before, 9 after passes,
    // while 7 means that others would drop out of the drawing with them. The trial runs on a copy,
    // so the tree stays unchanged.
    if (countDrawn(without) + 1 < countDrawn(tree)) return TreeWarning::apagarTendoPaiEFillho;
    return std::nullopt;
}

void removeRelative(ArvorePeople& tree, int id) {
    std::erase_if(tree.pessoas, [id](const Person& person) { return person.id == id; });
    // Links left behind would lead to a missing record, or to a stranger once nextId gives the id
    // out again.
    for (Person& person : tree.pessoas) {
        if (person.conjuge == id) person.conjuge = Person::kNobody;
        std::erase(person.pais, id);
        std::erase(person.filhos, id);
    }
}

}  // namespace solvira
