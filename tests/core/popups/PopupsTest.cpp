/*
 * Covers the two popups of the hub: the request for a rating and the news of a version. Whether
 * either appears depends on stored progress and preferences, so the tests set those first, open
 * the hub and then trigger the popup. Reopening the hub clears the screen between attempts, while
 * a restart also drops what was held in memory.
 */
#include "core/ShellTest.h"
#include "core/popups/AvaliarAppPopup.h"
#include "core/popups/ChangelogData.h"
#include "core/save/GeneralGameManager.h"
#include "training/mood/Arousal.h"

namespace solvira {

namespace {

class HubPopups : public ShellTest {
protected:
    // The day is stored before the hub opens and the mood is chosen after it, as the choice is
    // what triggers the question.
    bool asksOnDay(int day, int mood) {
        preferences().setInt("DiasJogados", day);
        open("Hub", "Popups");
        Arousal::OnArousalChoose(mood);
        return driver().find("ratePopup") != nullptr;
    }
};

TEST_F(HubPopups, EachRatingThresholdHoldsAtItsEdge) {
    AvaliarAppPopupSO rule;
    // Two limits may be just reached, while the days since the last question and the finished
    // challenges must exceed theirs, hence the + 1.
    const AvaliarAppPopupSO::Progress least{rule.minimoDeDiasJogados, rule.diasEntrePerguntas + 1,
                                            rule.minimoDeDesafiosCompletos + 1, rule.minimoDeFasesJogoLivre};
    EXPECT_TRUE(rule.isMetBy(least));
    using Progress = AvaliarAppPopupSO::Progress;
    for (const auto count : {&Progress::diasJogados, &Progress::haQuantosDiasPerguntou,
                             &Progress::totalDesafiosConcluidos, &Progress::fasesJogoLivre}) {
        Progress shortOfOne = least;
        // One count at a time drops by one through its member pointer while the other three stay
        // sufficient, so a failure points to a single limit.
        --(shortOfOne.*count);
        EXPECT_FALSE(rule.isMetBy(shortOfOne));
    }
}

TEST_F(HubPopups, ThePlayerIsAskedAgainOnlyAfterAWhileAndNeverOnceRated) {
    open("Hub", "Popups");
    playerSave().areas.treinamentoDiario.totalConcluido = 20;
    playerSave().rostos.SetHighestLevel(30);
    // Level 30 in rostos is not enough by itself; the question comes once jardim has reached 30
    // too. Moods 1 and 2 bring it up, 3 does not.
    EXPECT_FALSE(asksOnDay(10, 1));
    playerSave().jardim.SetHighestLevel(30);
    EXPECT_FALSE(asksOnDay(10, 3));
    ASSERT_TRUE(asksOnDay(10, 2));
    tapWhenReady("rateLaterButton");
    // Asked on day 10, the player has waited 7 days on day 17, which is not enough, and 8 on day
    // 18, which is.
    EXPECT_FALSE(asksOnDay(17, 1));
    ASSERT_TRUE(asksOnDay(18, 1));
    tapWhenReady("rateButton");
    EXPECT_FALSE(asksOnDay(99, 1));
}

TEST_F(HubPopups, TheNewsShowOncePerVersionAndTheirPagesWrap) {
    preferences().setText("changelog", "2.3.9");
    open("Hub", "Popups");
    component<ChangelogData>().Changelog();
    tapWhenReady("previousNewsButton");
    EXPECT_TRUE(driver().showsText("3/3"));
    driver().tap("nextNewsButton");
    EXPECT_TRUE(driver().showsText("1/3"));
    driver().tap("closeNewsButton");
    // Showing the news has recorded the running version, so the same call now opens nothing.
    component<ChangelogData>().Changelog();
    EXPECT_FALSE(driver().find("whatsNewPopup"));
}

TEST_F(HubPopups, TheNewsButtonStaysAwayForTheRestOfTheRun) {
    open("Hub", "Popups");
    driver().tap("hideWhatsNewButton");
    open("Hub", "Popups");
    EXPECT_FALSE(driver().find("whatsNewButton"));
    // The button stays hidden when the hub is reloaded but returns after a restart, so the choice
    // lives in memory only.
    driver().restart({});
    open("Hub", "Popups");
    driver().tap("whatsNewButton");
    EXPECT_TRUE(driver().find("whatsNewPopup"));
}

}  // namespace

}  // namespace solvira
