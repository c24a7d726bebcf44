/*
 * Turns a shopper's steps into taps and drags on the market's screens. A round runs from readList,
 * and groupList if wanted, through enterStore and buy to checkOut. The bot looks at the game's own
 * components to know which shelf is open and how the list stands, and waits for its pace before
 * most actions.
 */
#include "games/walking/market/MarketBot.h"

#include "engine/Table.h"
#include "games/walking/market/floor/PlayerCollision.h"
#include "games/walking/market/planning/OrganizarLista.h"
#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/shopping/ListaScript.h"
#include "platform/Preferences.h"

namespace solvira {

void MarketBot::tap(const QString& name) {
    driver().wait(pace);
    tapWhenReady(name);
}

QString MarketBot::openShelf() {
    return component<PlayerCollision>().estante;
}

int MarketBot::preference(const QString& key) {
    return service<Preferences>().getInt(key);
}

ShoppingList MarketBot::readList() {
    driver().wait(0.7);
    if (driver().canTap("SkipDialogButton")) tap("SkipDialogButton");
    readDialogue();
    return component<OrganizarLista>().listaArrumada();
}

void MarketBot::moveLine(int from, int to) {
    const auto centreOf = [this](int line) { return driver().areaOf(QString("line_%1").arg(line)).center(); };
    driver().wait(pace);
    driver().drag({centreOf(from), centreOf(to)});
}

void MarketBot::groupList() {
    // A reference to the game's own list, so it shows each drag's effect on the next turn. The
    // lines above the current one are already grouped: with shelves A, B, A the third line finds
    // its fellow at 0 and is dragged to 1, giving A, A, B.
    const ShoppingList& list = component<OrganizarLista>().listaArrumada();
    for (int line = 1; line < list.size(); ++line) {
        int fellow = line - 1;
        while (fellow >= 0 && shelfOf(list[fellow].id) != shelfOf(list[line].id)) --fellow;
        if (fellow >= 0 && fellow + 1 < line) moveLine(line, fellow + 1);
    }
}

void MarketBot::enterStore() {
    tap("goToStoreButton");
    awaitScene(kStoreScene);
    driver().wait(0.7);
    readDialogue();
}

QStringList MarketBot::shopAt(int level) {
    playLevel(level);
    const QStringList items = itemsOf(readList());
    enterStore();
    return items;
}

void MarketBot::goTo(const QString& place) {
    if (openShelf() == place) return;
    if (!openShelf().isEmpty()) tap("backToFloorButton");
    tap("place_" + place);
    const auto arrived = [&] {
        return !openShelf().isEmpty() || component<PlayerCollision>().confirCaixa ||
               component<ListaScript>().checkedOut;
    };
    // The checkout opens no shelf, so there the open shelf has to be empty. Ending up at another
    // place is an error just like not arriving.
    if (!driver().waitUntil(arrived) || openShelf() != (place == kCheckout ? "" : place))
        throw DriverError("she did not get to " + place);
}

void MarketBot::dragToCart(const QString& product) {
    driver().wait(pace);
    driver().drag({driver().areaOf(product).center(), driver().areaOf("Carrinho").center()});
}

void MarketBot::buy(const QStringList& items, Slips* slips) {
    for (const QString& item : items) {
        goTo(kShelves[shelfOf(item)].name);
        // Asked once per item, even if no slip comes of it because the whole shelf is on the list.
        if (slips && slips->next()) {
            const QStringList& shelf = table<MercadoWrapper>().mercado.at(shelfOf(item));
            const auto other =
                std::ranges::find_if(shelf, [&](const QString& product) { return !items.contains(product); });
            if (other != shelf.end()) dragToCart(*other);
        }
        dragToCart(item);
    }
}

void MarketBot::checkOut() {
    goTo(kCheckout);
    tap("checkoutBoxYes");
}

// Gives an empty name when the list holds every product.
QString MarketBot::anotherProduct(const QStringList& items) {
    for (const QStringList& shelf : table<MercadoWrapper>().mercado) {
        for (const QString& product : shelf) {
            if (!items.contains(product)) return product;
        }
    }
    return {};
}

}  // namespace solvira
