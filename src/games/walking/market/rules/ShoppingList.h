#pragma once

#include <QList>
#include <QStringList>

namespace solvira {

class Random;
struct MercadoLevel;
struct MercadoWrapper;

struct ListLine {
    QString id;
    int count = 1;

    bool operator==(const ListLine&) const = default;
};

using ShoppingList = QList<ListLine>;

/// Each category of the level takes its products from a shelf of its own. The counts go by the position in the list.
ShoppingList drawList(const MercadoLevel& level, const MercadoWrapper& catalogue, Random& random);

/// The number of shelves whose lines all stand together.
int checkOrganization(const ShoppingList& list);

/// One id for each item to buy.
QStringList itemsOf(const ShoppingList& list);
/// Joins neighbouring copies into one line.
ShoppingList linesOf(const QStringList& items);

}  // namespace solvira
