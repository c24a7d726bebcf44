/*
 * Drives the town scene "Casa" through its buttons and compares the place, the scene names, the
 * wallet and the save with what a player should get. openAt stores the tour flag and gameID before
 * it loads the scene, and that is how a test chooses where the town opens. walk waits after its
 * tap so that place() is read once the movement has ended. The last test leaves the buttons alone
 * and works through the clock and a remote value.
 */
#include "city/strip/BotoesCanvas.h"
#include "city/strip/scenery/Scenery.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "engine/Reachability.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

class Town : public AppTest {
protected:
    void SetUp() override { launch(); }

    void openAt(const QString& gameID, bool tourPending = false) {
        // 1 means the tour is still to be shown; the tour itself is expected to leave 0 here once
        // its last dialog is tapped.
        service<Preferences>().setInt("CidadeTut", tourPending ? 1 : 0);
        service<Preferences>().setText("gameID", gameID);
        driver().loadScene("Casa");
        driver().wait(1);
    }

    void walk(const QString& arrow) {
        tapWhenReady(arrow);
        driver().wait(1.2);
    }

    int place() { return component<BotoesCanvas>().getParteDaCasa(); }
};

TEST_F(Town, TheArrowsWalkFromTheHouseToTheTreeOnePlaceAtATime) {
    openAt("Origami");
    EXPECT_FALSE(driver().canTap("Esquerda"));
    // Two taps go out in each round, yet place() may rise by only one. Seven rounds cover 0 to 6,
    // where the right arrow goes dead.
    for (int next = 0; next <= 6; ++next) {
        driver().tap("Direita");
        walk("Direita");
        EXPECT_EQ(place(), next);
        EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    }
    EXPECT_EQ(*component<BotoesCanvas>().pos, -4765);
    EXPECT_FALSE(driver().canTap("Direita"));
}

TEST_F(Town, ItOpensOnThePlaceLastVisitedAndEachBuildingLeadsToItsScene) {
    // With jogoLivre locked, a building such as Corrida offers a sale instead of its scene.
    playerSave().areas.jogoLivre.Unlock();
    playerSave().areas.atividadesExtras.Unlock();
    const std::pair<const char*, const char*> places[] = {{"Casa", "Casa 3"},
                                                          {"Gatinhos", "DescricaoGatinhos"},
                                                          {"Corrida", "DescricaoCorrida"},
                                                          {"Jardim", "DescricaoSokogarden"},
                                                          {"Exercicios", "Seleciona_Exercicios"},
                                                          {"Mercado", "DescricaoMercado"},
                                                          {"Arvore", "DescricaoArvore"}};
    for (const auto& [name, scene] : places) {
        driver().loadScene("Seleciona_JogosLivres");
        openAt(name);
        driver().tap(QString("Predio") + name);
        awaitScene(scene);
    }

    driver().loadScene("Seleciona_JogosLivres");
    openAt("Cafeteria");
    // The connection is cut after the town has opened, so it is the enter button that must notice.
    // The player stays in "Casa".
    service<Reachability>().setOnline(false);
    driver().tap("enterButton");
    tapWhenReady("offlineNoticeOk");
    EXPECT_EQ(driver().scene(), "Casa");
}

TEST_F(Town, ALockedGameIsSoldOnceAtTheHubsPriceWhichTheTownShowsWithTheCoins) {
    // The balance equals the price, so a single sale must leave exactly 0.
    playerSave().carteira.AddSaldo(30);
    openAt("Corrida");
    EXPECT_EQ(driver().find("enterButton")->property("text"), "Desbloquear por 30 moedas");
    EXPECT_EQ(driver().find("wallet")->property("coins"), 30);
    driver().tap("enterButton");
    tapWhenReady("freePlaySaleYes");
    EXPECT_TRUE(playerSave().areas.jogoLivre.unlocked);
    EXPECT_EQ(playerSave().carteira.saldo, 0);
    driver().wait(1);
    EXPECT_TRUE(driver().showsText("Desbloqueado! Agora é só entrar."));
    EXPECT_EQ(driver().find("wallet")->property("coins"), 0);
    EXPECT_EQ(driver().find("enterButton")->property("text"), "Correr");
    // The next place is another game, and it opens without a second sale: the purchase unlocked
    // jogoLivre as a whole.
    walk("Direita");
    driver().tap("enterButton");
    awaitScene("DescricaoSokogarden");
}

TEST_F(Town, TheTourResumesAfterARestartAndThePracticeWalkLeadsToTheKittens) {
    // A pending tour overrides gameID: the town opens at the kittens and not at "Mercado".
    openAt("Mercado", true);
    EXPECT_EQ(place(), kKittensPlace);
    tapWhenReady("SayDialogButton");
    driver().restart("Casa");
    EXPECT_TRUE(driver().showsText(phrase("Cidade/Tutorial/Setas")));
    tapWhenReady("SayDialogButton");
    tapWhenReady("SayDialogButton");
    driver().wait(1);
    // The default of 1 keeps a missing key from passing as a finished tour.
    EXPECT_EQ(service<Preferences>().getInt("CidadeTut", 1), 0);

    driver().tap("helpButton");
    tapWhenReady("practiceButton");
    driver().wait(5);
    EXPECT_EQ(place(), 1);
    // From place 1 the arrows lead to 2, back to 1 and then to 0. The enter button stays closed
    // until that last step.
    for (const char* arrow : {"Direita", "Esquerda", "Esquerda"}) {
        EXPECT_FALSE(driver().canTap("enterButton"));
        walk(arrow);
    }
    EXPECT_FALSE(driver().canTap("Esquerda"));
    driver().tap("enterButton");
    awaitScene("DescricaoGatinhos");
}

TEST_F(Town, TheSceneryFollowsTheClockAndTheRemoteConfiguration) {
    EmbeddedCloud::of(service<Cloud>()).publishRemoteValue("cenario_cidade", "natal");
    openAt("Casa");
    EXPECT_TRUE(component<CenarioEventos>().natal);
    // Night runs from 18:00 up to, but not including, 6:00; the four times sit on both sides of
    // each change. The first entry spells out the pair type that the braced ones take on.
    for (const auto& [time, night] :
         {std::pair(QTime(5, 59), true), {{6, 0}, false}, {{17, 59}, false}, {{18, 0}, true}}) {
        service<Clock>().set({service<Clock>().today(), time});
        driver().wait(1.1);
        EXPECT_EQ(*component<DiaNoite_Control>().noite, night);
    }
}

}  // namespace
}  // namespace solvira
