/*
 * Follows a share from the button to what leaves the app: the picture, the text and the counted
 * event. Captures take several frames, so the tests trigger them, wait, and then look at the
 * recorded shares. The wording for each game is checked on its own, without a button.
 */
#include "core/ShellTest.h"
#include "core/save/GeneralGameManager.h"
#include "core/share/GeneratePrintscreen.h"
#include "core/share/ShareButton.h"
#include "core/share/ShareText.h"

namespace solvira {

namespace {

class ShareScreen : public ShellTest {
protected:
    ShareScreen() {
        open("Result", "Sharing");
        *ShareButton::gameID = "Rostos";
        *ShareButton::fase = "7";
    }

    // The event's name joins the game in lower case with the level, both set by the constructor.
    bool wasCounted() { return driver().state()["events"].dump().find("rostos_share_7") != std::string::npos; }
};

TEST_F(ShareScreen, SharesOnePictureOfThePreparedScreen) {
    component<ShareButton>().TriggerPictureAndShare();
    // Arrives while the first capture is still running and must be dropped, which leaves one
    // share.
    component<ShareButton>().TriggerPictureAndShare();
    driver().wait(5);
    ASSERT_EQ(outside().shares.size(), 1);
    const QImage picture(outside().shares[0].picturePath);
    EXPECT_EQ(picture.size(), driver().screenshot().size());
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_EQ(picture.pixelColor(picture.rect().center()), QColor(Qt::blue));
    EXPECT_EQ(outside().shares[0].text,
              "Venci a fase 7 dos Rostos no Solvira! Venha jogar também: https://solvira.example");
    EXPECT_FALSE(*component<ShareButton>().capturing);
    EXPECT_TRUE(wasCounted());
}

TEST_F(ShareScreen, AFailedCaptureRestoresTheScreenAndSharesNothing) {
    // A folder in the picture's place keeps the file from being written, so the capture fails.
    ASSERT_TRUE(QDir().mkpath(GeneratePrintscreen::filePath()));
    driver().tap("shareButton");
    driver().wait(5);
    // The flag must fall back after a failure too, since the button takes no new capture while it
    // is set.
    EXPECT_FALSE(*component<ShareButton>().capturing);
    EXPECT_TRUE(outside().shares.empty());
}

TEST_F(ShareScreen, AMissingPictureIsCountedButNotShared) {
    // Goes straight to sharing without a capture, so there is no picture to send, though the event
    // still counts.
    component<ShareButton>().ClickShare();
    driver().wait(5);
    EXPECT_TRUE(outside().shares.empty());
    EXPECT_TRUE(wasCounted());
}

TEST_F(ShareScreen, EveryTextEndsInOneBlankAndTheAddress) {
    for (const char* game : {"Corrida", "Mercado", "Gatinhos", "Jardim", "Imas", "Origami", "Contador", "Rostos"}) {
        EXPECT_THAT(shareText(game, "3", "URL").toStdString(), testing::MatchesRegex("Venci a fase 3 d.*: URL"));
    }
    // This phrase brings its own blank at the end, while the one for the exercises needs one
    // added. The report's text also serves a game without wording of its own, here "Humor".
    const QString report = phrase("Jogos/Compartilhar/Relatorio") + "URL";
    EXPECT_EQ(shareText("Corrida", "Relatorio", "URL"), report);
    EXPECT_EQ(shareText("Humor", "3", "URL"), report);
    EXPECT_EQ(shareText("Exercicios", "3", "URL"), phrase("Jogos/Compartilhar/Exercicios") + " URL");
}

TEST_F(ShareScreen, TheInvitationCarriesTheFriendCodeAndNoPicture) {
    *GeneralGameManager::PlayerCode = "ANA000123";
    // A context without an invitation shares nothing, so the single share below comes from the
    // second call.
    component<ShareButton>().ClickShareByContext("Other");
    component<ShareButton>().ClickShareByContext("Friend");
    ASSERT_EQ(outside().shares.size(), 1);
    EXPECT_TRUE(outside().shares[0].text.contains("*ANA000123*"));
    EXPECT_EQ(outside().shares[0].picturePath, "");
}

}  // namespace

}  // namespace solvira
