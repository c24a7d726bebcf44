/*
 * Tests a place's button on a test scene: the offer to unlock it, and the ways its clicks leave
 * for another scene.
 */
#include "city/strip/places/ChangeLevel.h"

#include "platform/Preferences.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

class PlaceButton : public AppTest {
protected:
    ChangeLevel& showPlace() {
        showTestScene("city/strip/Place.qml");
        return component<ChangeLevel>();
    }
};

TEST_F(PlaceButton, ALockedPlaceIsOfferedUnlessATutorialRuns) {
    ChangeLevel& place = showPlace();
    place.bloqueavel = true;
    // 29 and 30 lie on either side of the price, so the comparison must let exactly 30 coins
    // through.
    place.saldoCarteira = 29;
    EXPECT_TRUE(*place.semSaldoButton);
    place.saldoCarteira = 30;
    EXPECT_FALSE(*place.semSaldoButton);
    EXPECT_EQ(*place.iniciarText, "Acoes/Debloquear");

    // The running tutorial comes first, while no offer is open yet; after the pass with 0 the
    // offer would already be showing.
    for (const int tutState : {1, 0}) {
        place.flowchart->setVariable("TutState", tutState);
        place.clickAnimado();
        driver().wait(1);
        EXPECT_EQ(*component<MoedasHandler>().shown, tutState == 0);
    }
}

TEST_F(PlaceButton, ThePixelatingExitCoarsensThePictureFirst) {
    ChangeLevel& place = showPlace();
    // The picture settles before it is taken, so that a later difference comes from the exit
    // effect.
    driver().wait(1);
    const QImage sharp = driver().screenshot();
    place.clickPixel();
    driver().wait(0.5);
    EXPECT_NE(driver().screenshot(), sharp);
    awaitScene("Relatorio", 0.3);
}

TEST_F(PlaceButton, TheOtherWaysIn) {
    ChangeLevel& place = showPlace();
    place.criou = 1;
    place.verificarCriacao();
    awaitScene("Seleciona_JogosLivres", 0.1);

    Preferences& preferences = service<Preferences>();
    // Both values start above zero, so the zeros checked at the end prove that the click reset
    // them.
    preferences.setInt("GatinhosTut", 1);
    preferences.setInt("gatinhos_dificuldade", 7);
    // The place is shown afresh because the one above belonged to the scene just left.
    showPlace().clickGatinhosTransicao();
    awaitScene("DescricaoGatinhos");
    EXPECT_EQ(preferences.getInt("GatinhosTut"), 0);
    EXPECT_EQ(preferences.getInt("gatinhos_dificuldade"), 0);
}

}  // namespace
}  // namespace solvira
