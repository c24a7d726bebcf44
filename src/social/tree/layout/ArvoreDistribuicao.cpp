/*
 * Computes where everyone stands, in two passes. The constructor sizes each family's width,
 * starting from those without children and going up through the parents; organizeTree then walks
 * out from one person and turns those widths into positions. The list of placements is also the
 * walk's record of who has been visited, so the order of the calls decides who keeps a spot.
 * Placements point into the layout's own const copy of the tree and last no longer than the layout
 * does.
 */
#include "social/tree/layout/ArvoreDistribuicao.h"

#include <deque>
#include <set>

namespace solvira {

namespace {

constexpr double kSlotPerCardWidth = 1.2;
constexpr double kRowPerCardHeight = 0.85 * 2.5;
/// A child stands a little to the right of the middle of its family's width.
constexpr double kNearlyTwo = 1.8;
/// The queue doubles with each generation of couples, which a damaged tree could drive beyond any patience.
constexpr int kMostSizings = 20'000;

}  // namespace

// A card of 100 by 80 gives slots 120 wide and rows 170 high.
TreeSpacing TreeSpacing::forCard(QSizeF card) {
    const double slot = card.width() * kSlotPerCardWidth;
    return {slot, card.height() * kRowPerCardHeight, slot, slot};
}

ArvoreDistribuicao::ArvoreDistribuicao(ArvorePeople tree, TreeSpacing distances)
    : arvore(std::move(tree)), spacing(distances) {
    calculaTamanhos();
}

double ArvoreDistribuicao::coupleSize(const Person& person) const {
    return person.hasConjuge() ? 2 * spacing.personWidth + spacing.coupleSpacing : spacing.personWidth;
}

// Someone not sized yet counts as wide as the couple, so a parent can be sized before all the
// children are.
double ArvoreDistribuicao::fullSize(const Person& person) const {
    const auto sized = _fullSize.find(person.id);
    return std::max(coupleSize(person), sized == _fullSize.end() ? 0 : sized->second);
}

double ArvoreDistribuicao::calcularTamanhoFamilia(const Person& person) const {
    // Starting one gap below zero leaves gaps only between children: two single children with
    // slots of 120 give -120 + 240 + 240 = 360. Without children the sum is negative and the
    // couple's width wins.
    double width = -spacing.brotherSpacing;
    for (const Person* child : childrenOf(person)) width += fullSize(*child) + spacing.brotherSpacing;
    return std::max(coupleSize(person), width);
}

void ArvoreDistribuicao::calculaTamanhos() {
    std::deque<const Person*> queue;
    for (const Person& person : arvore.pessoas) {
        if (person.filhos.empty()) queue.push_back(&person);
    }
    std::set<int> done;
    for (int sizings = 0; !queue.empty() && sizings < kMostSizings; ++sizings) {
        const Person& person = *queue.front();
        queue.pop_front();
        _fullSize[person.id] = calcularTamanhoFamilia(person);
        done.insert(person.id);
        // Two siblings can both queue the same parent before it is sized. The repeat merely
        // computes the width again.
        for (const int id : person.pais) {
            const Person* parent = arvore.getPessoa(id);
            if (parent && !done.contains(id)) queue.push_back(parent);
        }
    }
}

void ArvoreDistribuicao::organizeTree(int centeredPersonID) {
    // Placements left from an earlier run would count as visited and stop the walk at once.
    pessoas.clear();
    mergePersonList(centeredPersonID, 0, {}, true);
}

PersonDistribuicao ArvoreDistribuicao::getPD(int pid) const {
    const auto found = std::ranges::find(pessoas, pid, [](const auto& placed) { return placed.person->id; });
    return found == pessoas.end() ? PersonDistribuicao() : *found;
}

void ArvoreDistribuicao::mergePersonList(int pid, int vlevel, QPointF pos, bool familiaPrincipal) {
    const Person* person = arvore.getPessoa(pid);
    if (!person || hasPD(pid)) return;
    // Whichever spouse is reached first keeps the plain position; the second is moved aside.
    const bool isConjuge = hasPD(person->conjuge);
    // Recorded before the walk goes on, so that links leading back here end at the check above.
    pessoas.push_back({pos + QPointF(isConjuge ? spacing.coupleSpacing : 0, 0), person, vlevel, isConjuge});

    placeChildren(*person, vlevel, pos, familiaPrincipal);
    if (!familiaPrincipal) return;
    // With slots of 120, the centred person's parents stand straight above. From there the first
    // parent's own parents go 240 to the left and those of the spouse 240 to the right, which
    // keeps the two lines of ancestors apart.
    const double aside = vlevel == 0 ? 0 : spacing.coupleSpacing + spacing.personWidth;
    const QPointF above = pos + QPointF(isConjuge ? aside : -aside, spacing.personHeight);
    for (const int parent : person->pais) mergePersonList(parent, vlevel - 1, above, true);
}

void ArvoreDistribuicao::placeChildren(const Person& parent, int vlevel, QPointF pos, bool familiaPrincipal) {
    std::vector<const Person*> children = childrenOf(parent);
    const double row = pos.y() - spacing.personHeight;
    if (children.empty()) return;
    if (children.size() == 1) return mergePersonList(children.front()->id, vlevel + 1, {pos.x(), row}, false);

    const auto isPlaced = [this](const Person* child) { return hasPD(child->id); };
    const bool anchored = familiaPrincipal && std::ranges::any_of(children, isPlaced);
    if (familiaPrincipal) children = aroundThePlaced(children);

    // With slots of 120, two single children of a family 360 wide start at -120, less 66.7 for the
    // even count, and land at -120 and 120.
    double x = pos.x() - fullSize(parent) / 2 + spacing.personWidth / 2;
    if (!anchored && children.size() % 2 == 0) x -= fullSize(*children.front()) / kNearlyTwo;
    for (const Person* child : children) {
        // A child placed earlier is not moved by this call, but still takes up its width in the
        // row.
        mergePersonList(child->id, vlevel + 1, {x + fullSize(*child) / kNearlyTwo, row}, false);
        x += fullSize(*child) + spacing.brotherSpacing;
    }
}

std::vector<const Person*> ArvoreDistribuicao::childrenOf(const Person& parent) const {
    std::vector<const Person*> children;
    for (const int id : parent.filhos) {
        if (const Person* child = arvore.getPessoa(id)) children.push_back(child);
    }
    return children;
}

/// Those who have a place already, with the others to their right and left in turn.
std::vector<const Person*> ArvoreDistribuicao::aroundThePlaced(const std::vector<const Person*>& children) const {
    std::vector<const Person*> ordered;
    std::vector<const Person*> others;
    for (const Person* child : children) (hasPD(child->id) ? ordered : others).push_back(child);
    // With P placed and A, B and C not, the order becomes B, P, A, C.
    for (size_t i = 0; i < others.size(); ++i) ordered.insert(i % 2 == 0 ? ordered.end() : ordered.begin(), others[i]);
    return ordered;
}

}  // namespace solvira
