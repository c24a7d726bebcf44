/*
 * Rebuilds the pictures whenever the shelf's name changes, one child item for each product,
 * filling the rows from the left.
 */
#include "games/walking/market/floor/ShelfGoods.h"

#include "engine/stage/Picture.h"
#include "games/walking/market/Products.h"

namespace solvira {

namespace {

/// In the pixels of the shelf's picture, 420 wide.
constexpr double kLeft = 26;
constexpr double kTop = 34;
constexpr double kAcross = 132;
constexpr double kDown = 117;
constexpr double kSide = 104;

}  // namespace

ShelfGoods::ShelfGoods(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &ShelfGoods::shelfChanged, this, &ShelfGoods::stock);
}

void ShelfGoods::stock() {
    // childItems() returns a list of its own, so items that leave their parent while being deleted
    // do not disturb the loop.
    qDeleteAll(childItems());
    const Products products;
    const QStringList goods = products.onShelf(shelf);
    for (qsizetype index = 0; index < goods.size(); ++index) {
        auto* good = new Picture(this);
        // Index 4 falls in column 4 % 3 = 1 and row 4 / 3 = 1, so it stands at x = 26 + 132 = 158
        // and y = 34 + 117 = 151.
        good->setPosition({kLeft + kAcross * double(index % 3), kTop + kDown * double(index / 3)});
        good->setSize({kSide, kSide});
        good->source = products.picture(goods[index]);
    }
}

}  // namespace solvira
