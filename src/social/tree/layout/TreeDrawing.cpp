/*
 * Turns a layout into cards and connecting lines. The placements are first folded into households,
 * so that a couple moves as one; each generation is then pushed apart where households collide,
 * and cards are made from the results. Lines come last because they run to the children's final
 * positions.
 */
#include "social/tree/layout/TreeDrawing.h"

namespace solvira {

namespace {

constexpr double kForkShare = 0.4;
constexpr double kForkRise = 40;

/// A person alone or with the spouse at the right: they move as one.
struct Household {
    const Person* person;
    const Person* spouse;
    int generation;
    /// Of the person's own card.
    QPointF position;
};

std::vector<Household> householdsOf(const ArvoreDistribuicao& layout) {
    std::vector<Household> households;
    for (const PersonDistribuicao& placed : layout.pessoas) {
        // The spouse who was placed first brings this person along.
        if (placed.isConjuge) continue;
        const Person* spouse = layout.arvore.getPessoa(placed.person->conjuge);
        // A placement marks the middle of a couple, so the person's own card moves half the
        // spacing left: with 120, the cards stand at -60 and 60.
        const QPointF aside(spouse ? layout.spacing.coupleSpacing / 2 : 0, 0);
        households.push_back({placed.person, spouse, placed.verticalDisplacement, placed.position - aside});
    }
    return households;
}

/// The layout can put a married sibling on top of the player. This pushes such neighbours outwards from the first
/// household of the row, and leaves all others where they are.
void separate(std::vector<Household*> row, const TreeSpacing& spacing) {
    // Taken before the sort, while the row is still in order of placement. In the centred person's
    // generation this is that person, who therefore stays put.
    const Household* fixed = row.front();
    const auto reach = [&](const Household* household) { return household->spouse ? spacing.coupleSpacing : 0; };
    // Sorted by the middle of each household. The sort is stable, so one that shares the first
    // household's spot ends up on its right.
    std::ranges::stable_sort(row, {}, [&](const Household* each) { return each->position.x() + reach(each) / 2; });
    const size_t pivot = std::ranges::find(row, fixed) - row.begin();
    for (size_t i = pivot + 1; i < row.size(); ++i) {
        // With slots of 120, a couple whose left card is at -60 keeps the next household at 180 or
        // beyond.
        const double least = row[i - 1]->position.x() + reach(row[i - 1]) + spacing.personWidth;
        row[i]->position.rx() = std::max(row[i]->position.x(), least);
    }
    for (size_t i = pivot; i-- > 0;) {
        // Going left, the household's own spouse is what would touch the neighbour, so its own
        // reach counts here.
        const double most = row[i + 1]->position.x() - spacing.personWidth - reach(row[i]);
        row[i]->position.rx() = std::min(row[i]->position.x(), most);
    }
}

std::vector<QLineF> drawLines(const Household& household, const std::vector<TreeCard>& cards,
                              const TreeSpacing& spacing) {
    std::vector<QLineF> lines;
    if (household.spouse) lines.emplace_back(0, 0, spacing.coupleSpacing, 0);

    std::vector<double> childXs;
    for (const int id : household.person->filhos) {
        const auto child = std::ranges::find(cards, id, &TreeCard::personId);
        // Made relative to the household's card, as the lines are.
        if (child != cards.end()) childXs.push_back(child->position.x() - household.position.x());
    }
    if (childXs.empty()) return lines;

    const double middle = household.spouse ? spacing.coupleSpacing / 2 : 0;
    // Negative values lie below the card: a row height of 425 gives 40 - 170 = -130, and the drops
    // to the children end at -260.
    const double fork = kForkRise - kForkShare * spacing.personHeight;
    // The middle is included so that the bar meets the stem even when all the children are on one
    // side.
    const double left = std::min(middle, std::ranges::min(childXs));
    const double right = std::max(middle, std::ranges::max(childXs));
    lines.emplace_back(middle, 0, middle, fork);
    if (left != right) lines.emplace_back(left, fork, right, fork);
    for (const double x : childXs) lines.emplace_back(x, fork, x, 2 * fork);
    return lines;
}

}  // namespace

std::vector<TreeCard> drawTree(ArvoreDistribuicao& layout) {
    const int main = layout.arvore.mainPessoaID;
    // A main id that names nobody falls back to the player; if that id is missing too, nothing is
    // placed and no cards come back.
    layout.organizeTree(layout.arvore.getPessoa(main) ? main : Person::kPlayerId);

    std::vector<Household> households = householdsOf(layout);
    std::map<int, std::vector<Household*>> rows;
    // The rows hold pointers into the households, which must not grow or shrink from here on.
    for (Household& household : households) rows[household.generation].push_back(&household);
    for (const auto& [generation, row] : rows) separate(row, layout.spacing);

    std::vector<TreeCard> cards;
    for (const Household& household : households) {
        cards.push_back({household.person->id, household.position, {}});
        if (!household.spouse) continue;
        cards.push_back({household.spouse->id, household.position + QPointF(layout.spacing.coupleSpacing, 0), {}});
    }
    for (const Household& household : households) {
        // The search cannot fail, since the loop before made a card for each household's person.
        std::ranges::find(cards, household.person->id, &TreeCard::personId)->lines =
            drawLines(household, cards, layout.spacing);
    }
    return cards;
}

}  // namespace solvira
