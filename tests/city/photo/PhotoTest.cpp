/*
 * Checks where a milestone photo leads, first as a plain table of game and level, then in the
 * scene itself from the countdown to capture, sharing and the next level. The scene cases set
 * camera permission, game and level before loading it, and the failure cases expect an explanation
 * with the way onward still open.
 */
#include "city/photo/FotoRAManager.h"
#include "city/photo/PhotoRoute.h"
#include "core/share/GeneratePrintscreen.h"
#include "core/share/ShareButton.h"
#include "platform/Permissions.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"
#include "support/GameTest.h"

namespace solvira {
namespace {

TEST(PhotoRoute, GoesOnToTheNextLevelButNeverPastTheLast) {
    // The level arrives as text. Mercado goes from "5" to 6, while Gatinhos stores 5 for "5"
    // because its number is one lower, and 35 at the end. The largest int must still give 36, so
    // adding one before limiting it would overflow. Text that is no number leads to the selector,
    // and a game without a route gives nullopt.
    const struct {
        const char* gameID;
        const char* fase;
        std::optional<PhotoRoute> route;
    } cases[] = {
        {"Gatinhos", "5", PhotoRoute{"Gatinhos", "gatinhos_dificuldade", 5}},
        {"Gatinhos", "36", PhotoRoute{"Gatinhos", "gatinhos_dificuldade", 35}},
        {"Mercado", "5", PhotoRoute{"ReorganizarLista_Mercado", "mercado_dificuldade", 6}},
        {"Corrida", "2147483647", PhotoRoute{"Corrida", "corrida_dificuldade", 36}},
        {"Corrida", "Relatorio", PhotoRoute{"Seleciona_Corrida"}},
        {"Jardim", "12", PhotoRoute{"soko13"}},
        {"Jardim", "36", PhotoRoute{"Casa 3"}},
        {"Exercicios", "", PhotoRoute{"Casa 3"}},
        {"Rostos", "3", std::nullopt},
    };
    for (const auto& one : cases) EXPECT_EQ(routeAfterPhoto(one.gameID, one.fase), one.route) << one.gameID << one.fase;
    EXPECT_EQ(selectorAfterPhoto("Jardim"), "Seleciona_Sokogarden");
}

class MilestonePhoto : public GameTest {
protected:
    MilestonePhoto() : GameTest(Jogo::Mercado) {}

    void open(bool allowed) {
        service<Permissions>().setGranted(Permission::Camera, allowed);
        service<Preferences>().setText("gameID", "Mercado");
        *ShareButton::fase = "3";
        driver().loadScene("FotoRA");
    }
};

TEST_F(MilestonePhoto, CountsDownCapturesSharesAndGoesOn) {
    open(true);
    const auto& photo = component<FotoRAManager>();
    // The half second puts each reading between two ticks of the countdown, so 5 down to 1 are
    // read away from the moment of change.
    driver().wait(0.5);
    for (int count = 5; count > 0; --count) {
        EXPECT_EQ(*photo.contagem, count);
        driver().wait(1);
    }
    EXPECT_EQ(QImage(*photo.fotoPlane).size(), options.windowSize);
    // The camera must be released once the picture is taken.
    EXPECT_EQ(service<Headless>().runningCameras, 0);
    EXPECT_EQ(eventsNamed("mercado_picture_fotora").size(), 1);

    driver().tap("shareButton");
    EXPECT_EQ(service<Headless>().shares.size(), 1);
    driver().key(Qt::Key_Escape);
    driver().wait(1);
    driver().tap("continueButton");
    EXPECT_EQ(driver().scene(), "ReorganizarLista_Mercado");
    // The level was set to 3 in open(), so going on stores 4.
    EXPECT_EQ(service<Preferences>().getInt("mercado_dificuldade"), 4);
}

TEST_F(MilestonePhoto, WithoutAPictureItSaysWhyAndLetsThePlayerGoOn) {
    const auto expectExplained = [this](const QString& reason) {
        // Seven seconds outlast the countdown of five, so a failure that comes at the capture has
        // been explained by then.
        driver().wait(7);
        EXPECT_TRUE(driver().showsText(phrase(reason))) << reason.toStdString();
        EXPECT_FALSE(driver().canTap("shareButton"));
        EXPECT_TRUE(driver().canTap("continueButton"));
    };
    open(false);
    expectExplained("Foto/SemPermissao");

    // A directory at the picture's own path keeps a file from being written there, so saving fails
    // although camera and permission are in order.
    QDir().mkpath(GeneratePrintscreen::filePath());
    open(true);
    expectExplained("Foto/Falhou");

    service<Headless>().hasCamera = false;
    open(true);
    expectExplained("Foto/SemCamera");
}

}  // namespace
}  // namespace solvira
