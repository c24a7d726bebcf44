/*
 * Walks the challenge panel of the hub scene by tapping and reading it, as a player would. The
 * fixture starts with the tutorial marked as seen, and a test that wants the tutorial removes that
 * mark. A visit loads the hub and waits for it to settle, so preferences, challenges and the clock
 * must be set before the visit.
 */
#include "DailyTest.h"
#include "engine/text/Phrases.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

class ChallengePanel : public DailyTest {
protected:
    ChallengePanel() { preferences().setInt("DesafioTut", 0); }
    void visitHub() {
        showTestScene("training/daily/Hub.qml");
        driver().wait(0.5);
    }
};

TEST_F(ChallengePanel, TheTutorialPlaysOnce) {
    // An absent key makes the tutorial due, whereas the fixture's stored 0 holds it back.
    preferences().remove("DesafioTut");
    visitHub();
    EXPECT_FALSE(driver().canTap("escolherButton0"));
    for (int line = 0; line < 4; ++line) {
        if (line == 2) {
            SCOPED_TRACE("the streak's tip ticks no day that was not played");
            EXPECT_TRUE(driver().showsText(phrase("Desafios/Sequencia").arg(0)));
            for (int day = 0; day < 7; ++day)
                EXPECT_FALSE(driver().find("dayMark" + QString::number(day))->property("done").toBool()) << day;
            EXPECT_TRUE(driver().find("dayMark0")->property("next").toBool());
        }
        tapWhenReady("SayDialogButton");
        driver().wait(0.2);
    }
    EXPECT_TRUE(driver().canTap("escolherButton0"));
    visitHub();
    EXPECT_TRUE(driver().canTap("escolherButton0"));

    driver().tap("backButton");
    driver().wait(0.5);
    EXPECT_FALSE(driver().canTap("escolherButton0"));
}

TEST_F(ChallengePanel, AChosenChallengeRunsInTrainingUntilThePlayerIsBack) {
    preferences().setInt("CidadeTut", 0);
    setTodaysChallenges({"Origami", "Rostos"});
    visitHub();
    EXPECT_FALSE(driver().find("reopened"));
    driver().tap("escolherButton1");
    awaitScene("DescricaoRostos");
    EXPECT_TRUE(manager().CheckTraining("Rostos"));
    manager().endAGame("Rostos");

    driver().tap("backButton");
    awaitScene("Home");
    // The hub builds "reopened" on this visit but not on the first, when the key had not been set.
    preferences().setInt("desafiosAberto", 1);
    visitHub();
    EXPECT_TRUE(driver().find("reopened"));
    EXPECT_FALSE(manager().CheckTraining("Rostos"));
    // One round was played above, but an unfinished challenge loses its rounds once the player is
    // back in the city.
    EXPECT_EQ(manager().GetTimesDone("Rostos"), 0);
}

TEST_F(ChallengePanel, ACompleteDayCountsDownToMidnightAndStopsThere) {
    // From 22:29:30 to midnight is 1 h 30 min 30 s, and the panel drops the seconds.
    service<Clock>().set({{2027, 12, 31}, {22, 29, 30}});
    setTodaysChallenges({"Cafeteria"});
    finishOtherChallenges();
    visitHub();
    // Two of three challenges are done, 66.67 percent, which is cut and not rounded.
    EXPECT_TRUE(driver().showsText("66%"));
    EXPECT_TRUE(driver().find("concluidoText1"));
    EXPECT_FALSE(driver().find("escolherButton1"));
    EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());

    manager().endAGame("Cafeteria");
    driver().wait(0.1);
    EXPECT_TRUE(driver().showsText("1h 30min"));
    EXPECT_TRUE(driver().showsText("Dias seguidos: 1"));
    // The clock now stands 22 and a half hours past that midnight, so a countdown without a floor
    // would go negative.
    passDays(1);
    driver().wait(0.1);
    EXPECT_TRUE(driver().showsText("0h 0min"));
}

}  // namespace
}  // namespace solvira
