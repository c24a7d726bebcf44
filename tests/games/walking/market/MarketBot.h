#pragma once

#include "games/walking/market/rules/ShoppingList.h"
#include "support/GameTest.h"
#include "support/OlderPlayer.h"

namespace solvira {

/// Plays the market by touch, as unhurried as an older player.
class MarketBot : public GameTest {
protected:
    MarketBot() : GameTest(Jogo::Mercado) {}

    /// Reads or skips what the guide says, and gives the list on the planning screen.
    ShoppingList readList();
    void moveLine(int from, int to);
    /// Drags the lines of each shelf together.
    void groupList();
    /// Leaves the planning scene, and reads what the guide says in the store.
    void enterStore();
    /// Opens a level in free play and goes straight on to the store; gives the items to buy.
    QStringList shopAt(int level);

    /// Leaves the open shelf, if it is another, and walks to a place.
    void goTo(const QString& place);
    void dragToCart(const QString& product);
    /// Fetches each item from its shelf. With slips, a product that slips is first another one from the same shelf,
    /// which stays out of the cart.
    void buy(const QStringList& items, Slips* slips = nullptr);
    void checkOut();
    /// A product that is not among these.
    static QString anotherProduct(const QStringList& items);

    void tap(const QString& name);
    QString openShelf();
    static int preference(const QString& key);

    /// Seconds before each action.
    double pace = 1.5;
};

}  // namespace solvira
