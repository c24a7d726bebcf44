/*
 * Shows the mood scene on successive days and checks when the question appears, what an answer or
 * a skip stores, and when the tutorial gets its turn. Each arrival shows the scene anew, so its
 * count of tutorial calls starts again from zero, while the save and the preferences carry over.
 */
#include "training/mood/Arousal.h"

#include "../daily/DailyTest.h"
#include "engine/stage/Scenes.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

class MoodQuestion : public DailyTest {
protected:
    // Without this the first access would take precedence and the question would not come up.
    MoodQuestion() { preferences().setInt("AcessoAtual", 1); }
    bool isAskedOnArrival(int tutorialState = 0) {
        showTestScene("training/mood/Mood.qml");
        component<Flowchart>().setVariable("TutState", tutorialState);
        driver().wait(0.6);
        return driver().canTap("mood3");
    }
    static int tutorialCalls() { return scenes().activeItem()->property("tutorialCalls").toInt(); }
};

TEST_F(MoodQuestion, AnAnswerIsLoggedAnnouncedAndNotAskedAgainThatDay) {
    int announced = 0;
    const Subscription listener = Arousal::OnArousalChoose.subscribe([&](int mood) { announced = mood; });
    ASSERT_TRUE(isAskedOnArrival());
    EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    EXPECT_FALSE(driver().canTap("moodConfirm"));
    driver().tap("mood3");
    driver().tap("moodConfirm");

    // Day 1, mood 3, ten o'clock, with a comma closing the entry so that others can follow.
    EXPECT_EQ(playerSave().humor.humorSalvo.at(0).humorSalvo, "1-3/10:00,");
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(tutorialCalls(), 0);
    tapWhenReady("moodMessageOk");
    driver().wait(7);
    EXPECT_EQ(tutorialCalls(), 1);
    EXPECT_EQ(events("arousal").at(0)["ArousalChoose"], "3");

    EXPECT_FALSE(isAskedOnArrival());
    // With no question to ask, the new arrival goes straight to the tutorial.
    EXPECT_EQ(tutorialCalls(), 1);
    passDays(1);
    EXPECT_TRUE(isAskedOnArrival());
}

TEST_F(MoodQuestion, ASkipLogsNothingAndItsMessageClosesByItself) {
    ASSERT_TRUE(isAskedOnArrival());
    driver().tap("naoPerguntarToggle");
    driver().tap("moodSkip");
    driver().wait(6.1);
    EXPECT_EQ(tutorialCalls(), 1);
    EXPECT_TRUE(playerSave().humor.humorSalvo.empty());
    EXPECT_EQ(preferences().getText("PulouArousal"), "01/03");

    passDays(1);
    EXPECT_FALSE(isAskedOnArrival()) << "switched off";
    // The date is still that of the first day, since an arrival with the question switched off
    // does not count as asked.
    EXPECT_EQ(preferences().getText("LastArousalDate"), "2027/03/01");
}

TEST_F(MoodQuestion, ItGivesWayToTheFirstAccessAndToATutorial) {
    preferences().setInt("AcessoAtual", 0);
    EXPECT_FALSE(isAskedOnArrival());
    EXPECT_EQ(tutorialCalls(), 1);

    preferences().setInt("AcessoAtual", 1);
    EXPECT_FALSE(isAskedOnArrival(1));
    EXPECT_EQ(tutorialCalls(), 0);
    EXPECT_FALSE(isAskedOnArrival()) << "the day is used up";
}

}  // namespace
}  // namespace solvira
