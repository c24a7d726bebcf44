/*
 * Both tests drive the app with one shared script: firstRun() returns the first run as a list of
 * steps, which one test plays from end to end and the other cuts short and picks up again after a
 * restart. Most steps tap through press(), while the rounds go to winRound(), which hands the
 * scene on stage to the bot that can play it. The saved game, the daily record and the clock carry
 * over each restart(), so the order of steps matters.
 */
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "support/FacesBot.h"
#include "support/GardenBot.h"
#include "support/KittensBot.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/TelaFimTreino.h"

namespace solvira {
namespace {

/// A new player's first days, from the app's first screen and by touch alone.
class FirstDays : public FacesBot {
protected:
    using Step = std::function<void()>;

    void SetUp() override { launch("MainMenu"); }

    /// Checks the screen once the button is there and has been seen, taps it, and checks the screen that it brings.
    void press(const QString& button) {
        lookAt(button);
        tapWhenReady(button);
        driver().wait(1);
        checkScreen();
    }

    /// Waits for the control as a player would, takes a second to see the screen, and checks it.
    void lookAt(const QString& control) {
        // Throwing ends the test here, since the steps after it would only fail on a screen that
        // never came.
        if (!driver().waitUntil([&] { return driver().canTap(control); })) throw DriverError(control + " did not come");
        driver().wait(1);
        checkScreen();
    }

    void fill(const QString& field, const QString& text) {
        press(field);
        driver().type(text);
    }

    void createAccount() {
        press("emailLoginBtn");
        fill("emailField", "ana@example.com");
        press("createEmailBtn");
        fill("passwordField", "girassol");
        fill("confirmationField", "girassol");
        press("emailSubmit");
    }

    /// Plays the round on stage; true when it was the challenge's last.
    bool winRound() {
        if (driver().scene() == "Gatinhos") {
            KittensBot(driver()).feedAll();
        } else if (driver().scene() == "Rostos") {
            playRound(AnswerMatch::Full);
        } else {
            // A scene that is neither of the two above is taken for the garden, so this must be
            // called with a round on stage.
            GardenBot(driver()).solve();
        }
        // Either control means that the round is over; whether it was the last is then read from
        // TelaFimTreino.
        const auto ended = [&] { return driver().find("roundProgress") || driver().find("continuarButton"); };
        if (!driver().waitUntil(ended, 20)) throw DriverError("the round did not end in " + driver().scene());
        return TelaFimTreino::isActiveInScene();
    }

    // A trial challenge has two rounds. The first must not be the last, and the next scene then
    // comes with no button pressed, unlike in playChallenge(), which taps nextRoundButton.
    void winFirstTrialRound() {
        EXPECT_FALSE(winRound());
        awaitNextScene();
    }

    /// The first run, one screen a step.
    std::vector<Step> firstRun(const Step& enter) {
        // Indexes 0 to 7 lead through the entry and the two kittens rounds, 8 leaves their end
        // screen, and 9 to 14 are the garden challenge and its gift. Adding or moving a step
        // shifts the constants below and the range given to QuittingTheFirstRun.
        return {[this] { press("boasVindasContinuar"); }, [this] { press("habilidadesContinuar"); },
                [this] { press("privacidadeContinuar"); }, enter, [this] { press("desafiosDiaContinuar"); },
                [this] { press("playButton"); }, [this] { winFirstTrialRound(); }, [this] { EXPECT_TRUE(winRound()); },
                [this] { press("continuarButton"); },
                // The garden begins.
                [this] { press("playButton"); }, [this] { winFirstTrialRound(); }, [this] { EXPECT_TRUE(winRound()); },
                [this] { press("continuarButton"); }, [this] { press("giftButton"); },
                [this] { press("trainingCompleteButton"); }};
    }
    /// The number of steps up to these points.
    static constexpr size_t kKittensWon = 8;
    // One more than kKittensWon, because continuarButton at index 8 belongs to an end screen that
    // a restart does not bring back.
    static constexpr size_t kGardenBegins = 9;

    void playChallenge(int slot) {
        // The day's list is checked as it comes back after the gift of the challenge before.
        press(QString("escolherButton%1").arg(slot));
        press("playButton");
        while (!winRound()) tapAndAwaitScene("nextRoundButton");
        press("continuarButton");
        press("giftButton");
    }

    /// Starts the app again, with only the three games in the draw that these bots can play.
    void restart(int daysLater = 0) {
        // The date moves before the app starts, so that it starts on the new day. Days add up over
        // several restarts.
        service<Clock>().set(service<Clock>().now().addDays(daysLater));
        driver().restart("MainMenu");
        for (DesafiosClass& row : DesafiosSO::instance().desafios) {
            row.blocked = !QStringList{"Gatinhos", "Jardim", "Rostos"}.contains(row.typeName());
        }
    }

    static const TreinoDiarioData& record() { return DesafioDiarioManager::treinoDiarioData(); }
};

class FirstDaysAs : public FirstDays, public testing::WithParamInterface<bool> {};

TEST_P(FirstDaysAs, FromTheInstallToASecondDaysStreak) {
    const bool guest = GetParam();
    for (const Step& step : firstRun([&] { guest ? press("startGameBtn") : createAccount(); })) {
        step();
        checkScreen();
    }
    ASSERT_EQ(driver().scene(), "Home");
    press("closeNewsButton");
    EXPECT_TRUE(driver().canTap("treinoDiarioButton"));
    EXPECT_FALSE(FirstRun::running());
    EXPECT_EQ(FirebaseAccountsHandler::user() == nullptr, guest);
    EXPECT_EQ(record().totalConcluido, 2);
    EXPECT_EQ(record().diasSequencia, 1);
    EXPECT_THAT(record().progressoDesafio, testing::Each(0));
    EXPECT_GT(coins(), 0);

    restart();
    for (const char* button :
         {"motivo_0", "motivoContinuar", "idade_3", "idadeContinuar", "mood1", "moodConfirm", "moodMessageOk"}) {
        press(button);
    }
    EXPECT_TRUE(driver().showsText(phrase("Hub/Tutorial/Inicio")));
    readDialogue();
    EXPECT_EQ(playerSave().perfil.idade, 50);

    restart(1);
    if (guest) press("startGameBtn");
    for (const char* button : {"moodSkip", "moodMessageOk", "treinoDiarioButton", "openGift", "giftButton"}) {
        press(button);
    }
    driver().wait(4);
    press("giftButton");
    readDialogue();
    // Read after the opening gifts, so that the difference checked at the end leaves them out.
    const int coinsBefore = coins();
    for (const int slot : {0, 1, 2}) playChallenge(slot);
    press("trainingCompleteButton");
    driver().wait(1);
    checkScreen();
    EXPECT_EQ(driver().find("streakNumber")->property("text"), "2");
    press("weekStreakButton");

    ASSERT_EQ(driver().scene(), "Home");
    checkScreen();
    EXPECT_TRUE(driver().canTap("botaoDesafiosDoDia"));
    EXPECT_GE(coins() - coinsBefore, 3 * 8) << "each challenge pays at least 8";
    EXPECT_EQ(record().totalConcluido, 5);
}

INSTANTIATE_TEST_SUITE_P(, FirstDaysAs, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& guest) { return guest.param ? "Guest" : "Member"; });

class QuittingTheFirstRun : public FirstDays, public testing::WithParamInterface<size_t> {};

TEST_P(QuittingTheFirstRun, ResumesAtTheIntroductionOrAtTheGarden) {
    const std::vector<Step> steps = firstRun([this] { press("startGameBtn"); });
    const size_t played = GetParam();
    for (size_t step = 0; step < played; ++step) steps[step]();
    const int earned = coins();

    restart();
    if (playerSave().onboarding.politica) press("startGameBtn");
    // A quit before the kittens are won goes back to step 0, a later one to step 9. After 14 steps
    // the garden is thus played again although its gift was already tapped, and the coins must
    // still rise.
    const size_t resumed = played < kKittensWon ? 0 : kGardenBegins;
    awaitScene(resumed == 0 ? "OnBoarding" : "DescricaoSokogarden");
    for (size_t step = resumed; step < steps.size(); ++step) steps[step]();

    EXPECT_EQ(driver().scene(), "Home");
    EXPECT_GT(coins(), earned);
    EXPECT_EQ(record().diasSequencia, 1);
    EXPECT_TRUE(playerSave().onboarding.segundoAcesso);
}

// The range leaves out its end, so the quits come after 1 to 14 of the 15 steps: something has
// been played and something is left.
INSTANTIATE_TEST_SUITE_P(AfterStep, QuittingTheFirstRun, testing::Range<size_t>(1, 15));

}  // namespace
}  // namespace solvira
