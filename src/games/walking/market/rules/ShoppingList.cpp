/*
 * Draws a shopping list for a level, converts it between lines with counts and a flat run of ids,
 * and scores how well it is grouped by shelf. The draw runs in two passes: products are first
 * picked from the shelves, then dealt out at random to the categories' multipliers.
 */
#include "games/walking/market/rules/ShoppingList.h"

#include <algorithm>
#include <map>

#include "engine/Random.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"
#include "games/walking/market/rules/Shelves.h"

namespace solvira {
namespace {

// Removes what it returns, so nothing is drawn twice. The list must not be empty.
template <class T>
T takeAny(QList<T>& from, Random& random) {
    return from.takeAt(random.range(0, static_cast<int>(from.size())));
}

QStringList drawProducts(const MercadoLevel& level, const MercadoWrapper& catalogue, Random& random) {
    QList<QStringList> freeShelves(catalogue.mercado.begin(), catalogue.mercado.end());
    QList<MercadoCategory> categories(level.categories.begin(), level.categories.end());
    QStringList drawn;
    while (!categories.isEmpty()) {
        // Each category uses up one shelf, so a level may have no more categories than there are
        // shelves. A shelf with too few products simply yields fewer.
        QStringList candidates = takeAny(freeShelves, random);
        const int amount = takeAny(categories, random).amount;
        for (int i = 0; i < amount && !candidates.isEmpty(); ++i) drawn.append(takeAny(candidates, random));
    }
    return drawn;
}

}  // namespace

ShoppingList drawList(const MercadoLevel& level, const MercadoWrapper& catalogue, Random& random) {
    QStringList drawn = drawProducts(level, catalogue, random);
    ShoppingList list;
    for (const MercadoCategory& category : level.categories) {
        // The multiplier goes with the position, not the shelf: categories of 2 products x1 and 1
        // product x3 give counts 1, 1, 3, whichever products land there.
        for (int i = 0; i < category.amount && !drawn.isEmpty(); ++i)
            list.append({takeAny(drawn, random), category.multiplier});
    }
    if (level.dificuldade == 1 && !list.isEmpty()) list.first() = {kFirstProduct, 1};
    return list;
}

int checkOrganization(const ShoppingList& list) {
    std::map<int, int> runsOfShelf;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const int shelf = shelfOf(list[i].id);
        // A new run starts where the shelf changes. Shelves 0, 0, 1, 0 give shelf 0 two runs and
        // shelf 1 one, so the result is 1.
        if (i == 0 || shelf != shelfOf(list[i - 1].id)) ++runsOfShelf[shelf];
    }
    return static_cast<int>(std::ranges::count_if(runsOfShelf, [](const auto& runs) { return runs.second == 1; }));
}

QStringList itemsOf(const ShoppingList& list) {
    QStringList items;
    for (const ListLine& line : list) items.append(QStringList(line.count, line.id));
    return items;
}

ShoppingList linesOf(const QStringList& items) {
    ShoppingList list;
    for (const QString& id : items) {
        // Only the last line is compared, so the order survives: a, a, b, a becomes a x2, b x1, a
        // x1.
        if (!list.isEmpty() && list.last().id == id) {
            ++list.last().count;
        } else {
            list.append({id, 1});
        }
    }
    return list;
}

}  // namespace solvira
