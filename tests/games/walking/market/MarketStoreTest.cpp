/*
 * Plays the market through the driver as a player would, from ordering the list through shopping
 * to the result, and looks at the state of the components, the coins and the logged events on the
 * way. Most tests enter a level with shopAt or playLevel, act through taps and drags, and wait for
 * a scene or a result. The tutorials are played by followGuide, which obeys whatever the guide
 * points at, so they have no fixed script here.
 */
#include "games/walking/market/MarketBot.h"
#include "games/walking/market/floor/TutorialGate.h"
#include "games/walking/market/floor/tempoMercado.h"
#include "games/walking/market/older/selecionaFaseMercado.h"
#include "games/walking/market/planning/tempoLista.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"
#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/shopping/IconeDicas.h"
#include "games/walking/market/tutorial/StoreGuide.h"
#include "platform/Preferences.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

class MarketStore : public MarketBot {
protected:
    MarketStore() { pace = 0.2; }

    // The component is looked up at each call, so no reference is held across a change of scene.
    Walker& shopper() { return component<Walker>(); }
    ListaScript& lista() { return component<ListaScript>(); }
    void expectLegible() { EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty()); }

    /// Reads each line and does what the hand shows, until `done`.
    void followGuide(const std::function<bool()>& done) {
        // These are the names the guide gives to buttons. Anything else it points at is a product
        // or a place on the floor.
        const QMap<QString, QString> buttons{
            {"Lista", "listButton"}, {"Carrinho", "cartButton"}, {"Voltar", "backToFloorButton"}};
        driver().wait(1);
        // The limit of 30 steps turns a guide that is stuck into a failure instead of an endless
        // loop.
        for (int step = 0; step < 30 && !done(); ++step) {
            const QString next = component<StoreGuide>().indicador;
            expectLegible();
            // A dialogue is answered before the hand is followed. When the hand points at nothing
            // and there is no dialogue, the step just waits.
            if (driver().canTap("SayDialogButton")) {
                tap("SayDialogButton");
            } else if (buttons.contains(next)) {
                tap(buttons[next]);
            } else if (shelfOf(next) != kNoShelf) {
                dragToCart(next);
            } else if (!next.isEmpty()) {
                goTo(next);
            }
            driver().wait(0.5);
        }
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(done());
    }
};

TEST_F(MarketStore, PlanningHandsOverTheReorderedListByItselfWhenTimeIsUp) {
    playLevel(8);
    ShoppingList list = readList();
    // The same move is made on the screen and on the local copy, so that the copy can later tell
    // which items the store must ask for, and in which order.
    moveLine(2, 0);
    list.move(2, 0);

    tap("pauseButton");
    const QString paused = component<tempoLista>().textoTempo;
    driver().wait(5);
    // The lines are hidden during a pause; otherwise a player could study the list while the clock
    // stands still.
    EXPECT_FALSE(driver().find("line_0"));
    EXPECT_EQ(*component<tempoLista>().textoTempo, paused);
    tap("resumeButton");

    ASSERT_TRUE(driver().waitUntil([&] { return *component<tempoLista>().acabouTempo; }, 30));
    EXPECT_FALSE(driver().find("line_0"));
    EXPECT_TRUE(driver().showsText("Indo para o mercado em 3s..."));
    awaitScene(kStoreScene, 5);
    driver().frame();
    EXPECT_EQ(lista().faltaComprar(), itemsOf(list));
    EXPECT_EQ(preference("mercado_itensmoved"), 1);
    EXPECT_EQ(eventsNamed("mercado_organization_8").size(), 1u);
}

TEST_F(MarketStore, EveryWalkReachesItsPlaceWithoutOpeningAnother) {
    shopAt(12);
    QStringList places{kCheckout};
    for (const Shelf& shelf : kShelves) places.append(shelf.name);
    const auto visit = [this](const QString& place) {
        goTo(place);
        tap(place == kCheckout ? "checkoutBoxNo" : "backToFloorButton");
        driver().wait(0.5);
    };
    // Walks each ordered pair of places, a place to itself included, because a path may cross the
    // spot of another place in one direction only. Were another place to open on the way, the
    // button that visit taps would not be the one on show.
    for (const QString& from : places) {
        for (const QString& to : places) {
            visit(from);
            visit(to);
        }
    }
    const QPointF before = shopper().position;
    driver().tap(QPointF(540, 1000));
    driver().wait(3);
    EXPECT_NE(*shopper().position, before);
}

TEST_F(MarketStore, ClosingTimeAlwaysLeadsToOneCheckout) {
    // Tells the loop below that a press is still down and has to be released after closing time.
    bool holding = false;
    const auto holdProduct = [&] {
        driver().press(driver().areaOf("higiene_talco").center());
        holding = true;
    };
    // `earlier` runs while there is plenty of time, and `lastMove` when the clock shows 00:01, so
    // that closing time falls in the middle of it.
    const struct {
        const char* name;
        std::function<void()> earlier, lastMove;
    } situations[] = {
        {"in mid-walk to a shelf", [] {}, [this] { tap("place_Geladeira"); }},
        {"holding a product", [this] { goTo("Higiene"); }, holdProduct},
        {"reading the list", [] {}, [this] { tap("listButton"); }},
        {"at the checkout box", [this] { goTo(kCheckout); }, [] {}},
    };
    int visits = 0;
    for (const auto& [name, earlier, lastMove] : situations) {
        SCOPED_TRACE(name);
        shopAt(13);
        earlier();
        const tempoMercado& clock = component<tempoMercado>();
        ASSERT_TRUE(driver().waitUntil([&] { return *clock.textoTempo == "00:01"; }, 200));
        lastMove();
        ASSERT_TRUE(driver().waitUntil([&] { return *clock.avisoMercadoFechou; }, 2));
        EXPECT_TRUE(driver().find("closedNotice"));
        // The exchange clears the flag as it reads it, so the next situation starts with no press
        // held.
        if (std::exchange(holding, false)) driver().release();
        // A tap on a shelf after closing time must not disturb the way to the checkout.
        if (driver().canTap("place_Mercearia")) driver().tap("place_Mercearia");

        EXPECT_FALSE(awaitResult().won);
        EXPECT_FALSE(driver().find("closedNotice"));
        // The count has to rise by exactly one per situation. A second failure logged for the same
        // visit would put it ahead of `visits`.
        EXPECT_EQ(std::ssize(eventsNamed("game_fail")), ++visits);
    }
}

TEST_F(MarketStore, TheClockStopsWithTheResult) {
    buy(shopAt(1));
    checkOut();
    // Waits as long as the level's whole store time, so a clock that still ran after the checkout
    // would close the store.
    driver().wait(table<MercadoLevelDesign>().storeSeconds(1));
    EXPECT_FALSE(*component<tempoMercado>()._mercadoFechar);
    EXPECT_EQ(coins(), 2);
}

TEST_F(MarketStore, TheListIsFreeAFewTimesThenCostsCoinsButNeverWhileWalking) {
    setCoins(6);
    shopAt(25);
    // Presses 0 and 2 open the list and presses 1 and 3 close it, which uses up two free looks.
    for (int press = 0; press < 4; ++press) {
        tap("listButton");
        EXPECT_EQ(driver().find("listSheet") != nullptr, press % 2 == 0);
    }
    tap("listButton");
    tap("listPanelNo");
    tap("place_Geladeira");
    // While she walks, the button neither stops her nor offers the paid look.
    tap("listButton");
    EXPECT_TRUE(shopper().isMoving());
    EXPECT_FALSE(driver().canTap("listPanelYes"));

    driver().wait(5);
    // Two paid looks take the 6 coins down to 0, so each costs 3. The look that was declined and
    // the press in mid-walk cost nothing.
    for (int look = 0; look < 2; ++look) {
        tap("listButton");
        tap("listPanelYes");
        driver().wait(0.5);
        EXPECT_TRUE(driver().find("listSheet"));
        expectLegible();
        tap("listButton");
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(openShelf(), "Geladeira");
}

TEST_F(MarketStore, PauseAndHelpLeaveHerAtTheOpenShelf) {
    shopAt(5);
    goTo("Mercearia");
    for (const auto& [open, close] : {std::pair{"pauseButton", "resumeButton"}, {"helpButton", "closeHelpButton"}}) {
        tap(open);
        driver().wait(1);
        EXPECT_FALSE(driver().find("mercearia_pao"));
        tap(close);
        driver().wait(1);
        EXPECT_TRUE(driver().canTap("mercearia_pao"));
        // With a shelf open the floor must ignore taps; otherwise a tap meant for a product would
        // also send her walking.
        EXPECT_FALSE(component<AStar2D>().acceptsTaps());
    }
}

TEST_F(MarketStore, TheShelfViewIsMadeAtTheFirstShelfAndKept) {
    shopAt(5);
    EXPECT_FALSE(made("shelfTitle"));
    goTo("Mercearia");
    EXPECT_TRUE(driver().canTap("mercearia_pao"));
    EXPECT_TRUE(driver().find("shelfTitle"));
    tap("backToFloorButton");
    driver().wait(1);
    // The view is now out of the driver's sight but still made: leaving a shelf hides it rather
    // than destroying it.
    EXPECT_FALSE(driver().find("shelfTitle"));
    EXPECT_TRUE(made("shelfTitle"));
    EXPECT_TRUE(driver().canTap("place_Geladeira"));
}

TEST_F(MarketStore, FourHintsLeadFromAWrongShelfToTheProductAndTheCheckout) {
    setCoins(10);
    const QStringList items = shopAt(2);
    const auto hint = [this] {
        tap("hintButton");
        tap("hintPanelYes");
        driver().wait(0.5);
        EXPECT_TRUE(driver().find("storeHand"));
        return *component<IconeDicas>().indicadorDicas;
    };
    const int shelf = shelfOf(items[0]);
    EXPECT_EQ(hint(), kShelves[shelf].name);
    // The next shelf is a wrong one whatever the product; the remainder wraps from the last shelf,
    // 3, to 0.
    goTo(kShelves[(shelf + 1) % 4].name);
    EXPECT_FALSE(driver().find("storeHand"));
    // At a wrong shelf the hint is the way back, since the right shelf cannot be reached from
    // there.
    EXPECT_EQ(hint(), "Voltar");
    goTo(kShelves[shelf].name);
    EXPECT_EQ(hint(), items[0]);
    buy(items);
    tap("backToFloorButton");
    EXPECT_EQ(hint(), kCheckout);
    EXPECT_FALSE(driver().canTap("hintButton"));
    // Four hints took 10 coins down to 6, one coin each.
    EXPECT_EQ(coins(), 6);
}

TEST_F(MarketStore, WrongProductsStayOutOfTheCartAndTheThirdBringsOneReminder) {
    const QStringList items = shopAt(4);
    buy(items);
    for (int error = 1; error <= 4; ++error) {
        // The whole list is bought already, so one more of its last product counts as wrong.
        dragToCart(items.last());
        driver().wait(0.2);
        EXPECT_EQ(driver().canTap("SayDialogButton"), error == 3);
        // Clears the reminder, so that the fourth error can show that it does not come again.
        readDialogue();
    }
    EXPECT_EQ(*lista().erros, 4);
    EXPECT_EQ(*lista().listaCompra, items);
    tap("cartButton");
    EXPECT_TRUE(driver().showsText("2 x " + gambiarraPraPegarNomes(items[0])));
}

TEST_F(MarketStore, AnEmptyListLeadsBackToTheSelector) {
    service<Preferences>().setInt(marketKey::kLevel, 5);
    // The scene is loaded without planning, so there is a level but no list. That must end in the
    // selector and not count as a failed game.
    driver().loadScene(kStoreScene);
    awaitScene("Seleciona_Mercado");
    EXPECT_THAT(eventsNamed("game_fail"), testing::IsEmpty());
    EXPECT_EQ(coins(), 0);
}

TEST_F(MarketStore, TheTutorialLeadsToOneWinAndBlocksNothingAfterwards) {
    playLevel(1);
    readDialogue();
    driver().wait(30);
    tapAndAwaitScene("goToStoreButton");
    followGuide([this] { return *lista().checkedOut; });
    EXPECT_TRUE(awaitResult().won);
    EXPECT_EQ(coins(), 2);
    tapAndAwaitScene("nextLevelButton");
    EXPECT_FALSE(*TutorialGate::tutorialAtivo);

    const QStringList items = itemsOf(readList());
    enterStore();
    EXPECT_EQ(preference("PrimeiraDica"), 1);
    // Goes to the checkout before any shelf, an order the tutorial would not have allowed, to show
    // that nothing is blocked any more.
    goTo(kCheckout);
    tap("checkoutBoxNo");
    driver().wait(0.5);
    buy(items);
    EXPECT_THAT(lista().faltaComprar(), testing::IsEmpty());
}

TEST_F(MarketStore, SkippingInTheMiddleOfTheTutorialOpensTheWholeStore) {
    playLevel(1);
    readDialogue();
    enterStore();
    goTo("Horti-frutti");
    tap("SkipDialogButton");
    driver().wait(0.6);
    goTo("Higiene");
    buy({kFirstProduct});
    checkOut();
    EXPECT_EQ(awaitResult().stars, 3);
}

TEST_F(MarketStore, TheOlderTutorialEndsInThePlanningScene) {
    driver().loadScene("Tutorial_Mercado");
    followGuide([this] { return driver().scene() == kPlanningScene; });
}

TEST_F(MarketStore, TheOlderLevelSelectOpensLevelsByItsCount) {
    driver().loadScene("SelecionaFase_Mercado");
    driver().wait(1);
    auto& selector = component<selecionaFaseMercado>();
    // Tiers hold 12 levels: a count of 26 opens 26 - 24 = 2 in tier 2. The first tier runs one
    // behind until it is complete, so 11 opens 10 but 12 opens 12.
    const struct {
        int count, tier, open;
    } cases[] = {{1, 0, 0}, {11, 0, 10}, {12, 0, 12}, {12, 1, 0}, {13, 1, 1}, {24, 1, 12}, {24, 2, 0}, {26, 2, 2}};
    for (const auto& c : cases) {
        selector._fasesPassadas = c.count;
        // Another tier is tapped first, so that the tap on the wanted one is a change even if it
        // was chosen already.
        tap(QString("tier_%1").arg((c.tier + 1) % 3));
        tap(QString("tier_%1").arg(c.tier));
        EXPECT_EQ(*selector.fasesAbertas, c.open) << c.count;
    }
    // The last row leaves tier 2 chosen with two levels open, and level 26 is the second of them.
    tapAndAwaitScene("level_26");
    EXPECT_EQ(driver().scene(), kPlanningScene);
}

}  // namespace
}  // namespace solvira
