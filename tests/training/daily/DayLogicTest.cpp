/*
 * Runs the daily program's rules against the saved record, mostly without a screen. A typical test
 * runs the day logic to draw a set of three challenges, finishes some, moves the clock and
 * restarts the app, then compares the record, the levels or the analytics events. The record has
 * to carry the state across a restart, since the day logic then decides from it whether to keep
 * the set, renew it or end the streak.
 */
#include <set>

#include "DailyTest.h"
#include "engine/text/Phrases.h"
#include "platform/StoredLanguage.h"
#include "training/daily/BlockGameUsageInfo.h"
#include "training/difficulty/DificuldadeSO.h"

namespace solvira {
namespace {

class DayLogic : public DailyTest {
protected:
    // The clock moves before the restart, so the app already starts on the new date. With 0 days
    // this is a second visit on the same day.
    void arriveAfter(int days) {
        passDays(days);
        driver().restart({});
        manager().runDayLogic();
    }
    // Plays rounds until the slot is no longer active, then closes the challenge. The slot is
    // looked up again on each pass because ending a game changes it.
    static void finishChallenge(int slot) {
        while (manager().daySlots[slot].active()) manager().endAGame(manager().daySlots[slot].challengeType);
        manager().CompletaDesafioChallenge();
    }
    static void finishDay() {
        for (int slot = 0; slot < 3; ++slot) finishChallenge(slot);
    }
};

TEST_F(DayLogic, TheFirstSetLastsItsDayAndRenewsTheNext) {
    manager().runDayLogic();
    const std::vector<int> drawn = record().desafioAtivo;
    std::set<Habilidades> skills;
    for (const DaySlot& slot : manager().daySlots) skills.insert(slot.desafioAtivo->habilidade);
    // A set holds one element per distinct skill, so 3 means that no skill was drawn twice.
    EXPECT_EQ(skills.size(), 3U);
    finishChallenge(0);

    arriveAfter(0);
    EXPECT_EQ(record().desafioAtivo, drawn);
    // One challenge of three, cut to a whole percent.
    EXPECT_EQ(manager().GetTrainingPercentage(), 33);

    arriveAfter(1);
    EXPECT_EQ(manager().GetTrainingProgress(), 0);
    EXPECT_EQ(record().diasSemana, 2);
}

TEST_F(DayLogic, TheStreakSurvivesOnlyFromYesterday) {
    manager().runDayLogic();
    finishDay();
    arriveAfter(1);
    finishDay();
    EXPECT_EQ(record().diasSequencia, 2);

    // 2 March plus 32 days is 3 April. Comparing the day numbers alone would take this for the
    // next day and keep the streak.
    arriveAfter(32);
    ASSERT_EQ(service<Clock>().today(), QDate(2027, 4, 3)) << "the day after a 2nd, but of another month";
    EXPECT_EQ(record().diasSequencia, 0);
}

TEST_F(DayLogic, TheEighthDrawReportsTheWeekWithItsValuesFilledIn) {
    manager().runDayLogic();
    // The first run and these six arrivals make seven draws, which must not report yet. The next
    // arrival is the eighth draw, seven days after the first.
    for (int day = 0; day < 6; ++day) arriveAfter(1);
    EXPECT_TRUE(events("challenge_week").isEmpty());

    preferences().setText("previous_screen", "Rostos_3");
    arriveAfter(1);
    const QList<Parameters> sent = events("challenge_week");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["week"], "8");
    EXPECT_EQ(sent[0]["access_day"], "7");
    EXPECT_EQ(sent[0]["previous_screen"], "Rostos_3");
}

TEST_F(DayLogic, AbsenceLowersTheSavedLevelsOnce) {
    for (const DificuldadesClass& game : DificuldadeSO::instance().jogos) {
        playerSave().gameRecord(game.gameName)->SetHighestTraining(20);
    }
    // Replaces the 20 from the loop with a level so low that three drops would take it below 1.
    playerSave().imas.SetHighestTraining(2);
    manager().runDayLogic();
    record().treinoPontuacao = {1000};
    driver().frame();
    driver().restart({});

    // Long enough for three drops: 20 becomes 17, and the magnets' 2 stops at 1 and does not reach
    // -1.
    passDays(3 * DificuldadeSO::instance().diasCairDif + 1);
    // The second visit comes at the same moment, so the same absence must not be charged again.
    for (int visit = 0; visit < 2; ++visit) {
        manager().runDayLogic();
        manager().VoltouPraCidade();
        for (const DificuldadesClass& game : DificuldadeSO::instance().jogos) {
            const int expected = game.gameName == "Imas" ? 1 : 17;
            EXPECT_EQ(game.dificuldade, expected) << game.id;
            EXPECT_EQ(playerSave().gameRecord(game.gameName)->highestTraining, expected) << game.id;
        }
        EXPECT_EQ(record().treinoPontuacao.at(0), 1000 - 3 * DificuldadeSO::instance().pontuacaoCair);
    }
}

TEST_F(DayLogic, LosingFocusSavesTheMoment) {
    manager().runDayLogic();
    driver().frame();
    world().setFocus(false);
    // The first 16 characters leave out the seconds.
    EXPECT_EQ(record().ultimaDataJogada.left(16), "01/03/2027 10:00");
    EXPECT_FALSE(record().dirty);
}

TEST_F(DayLogic, ADamagedRecordStillGivesAPlayableSet) {
    manager().runDayLogic();
    // Too few ids, and none that can be used, together with empty progress lists and an unreadable
    // date. The day logic has to replace them all without indexing past a list.
    record().desafioAtivo = {99, -4};
    record().progressoDesafio.clear();
    record().desafioTotalFases.clear();
    record().ultimaDataJogada = "soon";
    manager().runDayLogic();
    ASSERT_EQ(manager().daySlots.size(), 3U);
    for (const DaySlot& slot : manager().daySlots) {
        EXPECT_TRUE(slot.active());
        EXPECT_EQ(slot.progressTarget, 5);
    }
}

TEST_F(DayLogic, RoundsAreWeighedByLevelAndForgottenInTheHub) {
    // Three rounds are asked for and two are played below, so the training stays incomplete.
    enterTraining("Corrida", 1, 3);
    EXPECT_TRUE(manager().CheckTraining("Corrida"));
    EXPECT_FALSE(manager().CheckTraining("Rostos"));
    manager().endAGame("Corrida");
    manager().GuardaPtsTreinoRound("Corrida", 100, 0);
    manager().endAGame("Corrida");
    manager().GuardaPtsTreinoRound("Corrida", 200, 3);
    EXPECT_FALSE(manager().TreinoCompletoPeloNome("Corrida"));
    // The round at level 3 weighs three times the one at level 0: (100 + 3 * 200) / 4 = 175.
    EXPECT_EQ(manager().CalculaPtsTreino("Corrida"), 175);
    EXPECT_EQ(record().treinoPontuacao.at(1), 175) << "by the difficulty table's order";
    // Round keys count from 0, so "Corrida1" is the second round.
    EXPECT_EQ(record().pontosRound.at("Corrida1"), 200);

    manager().VoltouPraCidade();
    EXPECT_FALSE(manager().CheckTraining("Corrida"));
    EXPECT_EQ(manager().GetTimesDone("Corrida"), 0);
    EXPECT_EQ(manager().CalculaPtsTreino("Corrida"), 0);
}

TEST_F(DayLogic, TheLastChallengeClosesTheDayOnce) {
    setTodaysChallenges({"Mercado", "Origami", "Gatinhos"});
    driver().loadScene("DescricaoMercado");
    // The half second shows that the reported time is cut to whole seconds.
    driver().wait(30.5);
    finishDay();
    // Completing a closed challenge again must neither raise the streak nor send a second event
    // for the day.
    manager().completeChallenge(0);

    EXPECT_EQ(record().diasSequencia, 1);
    EXPECT_EQ(events("challenge_complete").first()["time"], "30");
    const QList<Parameters> days = events("challenge_day");
    ASSERT_EQ(days.size(), 1);
    // These are strings, so + joins them in slot order and 340 is not a sum.
    EXPECT_EQ(days[0]["challenge1"] + days[0]["challenge2"] + days[0]["challenge3"], "340");
    EXPECT_EQ(days[0]["streak"], "1");
    EXPECT_EQ(days[0]["time"], "30");
}

TEST_F(DayLogic, AnActivityClosesItsOwnChallengeAndCannotRenewTheZenGift) {
    setTodaysChallenges({"Cafeteria"});
    finishOtherChallenges();
    manager().endAGame("Cafeteria");
    EXPECT_TRUE(manager().diaCompleto());
    // An activity completes the day without paying any coins.
    EXPECT_EQ(playerSave().carteira.saldo, 0);

    // Set by hand, so that a repeat of the finished activity would be caught if it cleared the
    // mark or raised the total.
    record().resourceAlreadyReceived = true;
    manager().endAGame("Cafeteria");
    EXPECT_TRUE(record().resourceAlreadyReceived);
    EXPECT_EQ(record().totalConcluido, 3);
}

TEST_F(DayLogic, TheWipeKeepsOnlyTheLanguage) {
    service<Phrases>().setLanguage(Language::English);
    preferences().setInt("NextReward", 9);
    DesafioDiarioManager::ResetarTreinamentoDiario();
    EXPECT_FALSE(preferences().has("NextReward"));
    EXPECT_EQ(preferences().getText(StoredLanguage::kKey), "English");
}

TEST_F(DayLogic, OnceADayRulesAndThePlayWindow) {
    BlockGameUsageInfo& usage = BlockGameUsageInfo::instance();
    EXPECT_EQ(preferences().getText("LastPlayDate"), "2027/03/01") << "checked at start-up";
    EXPECT_TRUE(usage.canAskArousal());
    // A positive answer uses up the day's permission, so asking has a side effect and the second
    // call differs.
    EXPECT_FALSE(usage.canAskArousal());
    EXPECT_TRUE(usage.checkMessageDate());
    passDays(1);
    EXPECT_TRUE(usage.canAskArousal());

    // 8.5 stands for 8:30, which lies between the two times tried below.
    usage.startTime = 8.5;
    usage.dailyAllowance = 1;
    service<Clock>().set({{2027, 3, 2}, {8, 20}});
    EXPECT_FALSE(usage.canIPlay());
    service<Clock>().set({{2027, 3, 2}, {8, 40}});
    EXPECT_TRUE(usage.canIPlay());
    // One millisecond more than a minute exceeds the allowance of 1.
    usage.saveSessionTime(60'001, true);
    EXPECT_FALSE(usage.canIPlay());
}

}  // namespace
}  // namespace solvira
