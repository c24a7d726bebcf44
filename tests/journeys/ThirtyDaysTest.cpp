/*
 * Plays thirty days in two runs, with eight days away between them, and then checks what the save
 * has kept of them. For each day playDays opens the hub, greets, opens the gift and completes the
 * three challenges, in that order, comparing coins, streak and level on the way. The days are
 * linked by the player's save and by a clock that the test moves, while lessons and scores are
 * collected for the checks at the end.
 */
#include <QQuickItem>
#include <map>

#include "city/zen/model/ResourcesScriptableObject.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "support/FacesBot.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/Skills.h"
#include "training/mood/Moods.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A player who comes every morning and starts the game afresh every third. To keep the month short, one round of the
/// faces is played by touch each day, and the rounds of the other two challenges are reported straight to the daily
/// program.
class ThirtyDays : public FacesBot {
protected:
    void SetUp() override {
        launch();
        playerSave().onboarding.politica = playerSave().onboarding.jaFezOnboarding = true;
        service<Preferences>().setInt("AcessoAtual", 1);
    }

    static const TreinoDiarioData& record() { return DesafioDiarioManager::treinoDiarioData(); }
    // Derives a mood from 1 to kMoodCount from the day of the month alone, so the final checks can
    // work out the expected answer again instead of storing it.
    static int moodOf(QDate day) { return 1 + day.day() % kMoodCount; }

    /// Taps the button and checks the screen that it brings.
    void press(const QString& button) {
        tapWhenReady(button);
        driver().wait(0.5);
        checkScreen();
    }

    void openTheHub(QDate day, bool restart) {
        // A minute later each day, so that whole days have passed since the first visit.
        options.clock = QDateTime(day, options.clock.time().addSecs(60));
        // A fresh launch takes its time from the options; a game that keeps running has its clock
        // moved to the same moment instead.
        if (restart) {
            launch();
        } else {
            service<Clock>().set(options.clock);
        }
        // Done before Home loads. With all but three challenges blocked, the day's program holds
        // just those three, which is where the 90 completed challenges at the end come from.
        for (DesafiosClass& row : DesafiosSO::instance().desafios) {
            row.blocked = !QStringList{"Gatinhos", "Jardim", "Rostos"}.contains(row.typeName());
        }
        driver().loadScene("Home");
    }

    /// Answers the mood question, reads the guide's lesson if one comes, and closes the notices.
    void greet(QDate day) {
        press(QString("mood%1").arg(moodOf(day)));
        press("moodConfirm");
        press("moodMessageOk");
        driver().wait(1);
        // A day without a lesson leaves no entry, so the map ends up listing exactly the days on
        // which one was shown.
        for (const char* lesson : {"Inicio", "UmaSemana", "Companhia"}) {
            if (driver().showsText(phrase(QString("Hub/Tutorial/") + lesson))) lessons[day] = lesson;
        }
        readDialogue();
        for (const char* notice : {"closeNewsButton", "rateLaterButton"}) {
            if (driver().find(notice)) press(notice);
        }
    }

    void openTheGift() {
        const int coinsBefore = coins();
        // A copy, not a reference, because opening the gift changes the stock in the save.
        std::vector<int> stock = playerSave().areas.areaZen.recursos.recursos;
        for (const char* button : {"treinoDiarioButton", "openGift", "giftButton"}) press(button);
        driver().wait(4);
        press("giftButton");
        readDialogue();

        const std::vector<ResourceDrop>& drops = ResourcesScriptableObject::instance().LastResources;
        EXPECT_FALSE(drops.empty());
        const std::vector<int>& stockNow = playerSave().areas.areaZen.recursos.recursos;
        // The stock may have grown while the gift was opened. The new places start at zero, and
        // without them at() would throw for a resource never owned before.
        stock.resize(stockNow.size());
        int coinsInGift = 0;
        // Coins are counted apart from the stock: a drop of 3 coins raises coinsInGift by 3, while
        // a drop of 2 of the resource with id 4 raises stock[4] by 2.
        for (const ResourceDrop& drop : drops) {
            (drop.resource.recurso == AreaZenRecurso::Moedas ? coinsInGift : stock.at(drop.resource.id)) +=
                drop.quantity;
        }
        EXPECT_EQ(stockNow, stock);
        EXPECT_EQ(coins(), coinsBefore + coinsInGift);
        EXPECT_FALSE(driver().canTap("openGift")) << "one gift a day";
    }

    /// Leaves a single round of the faces to play, and gives its slot.
    static int finishAllButOneRound() {
        DesafioDiarioManager& daily = *DesafioDiarioManager::instance();
        int faces = 0;
        for (int i = 0; i < std::ssize(daily.daySlots); ++i) {
            const DaySlot& slot = daily.daySlots[i];
            // The faces stop one round short of their target: with a target of 3 and none done,
            // two games are reported, against three for another challenge. The loop ends because
            // the slot is a reference and shows the count that endAGame raises.
            const bool isFaces = slot.challengeType == "Rostos";
            while (slot.timesDone + (isFaces ? 1 : 0) < slot.progressTarget) daily.endAGame(slot.challengeType);
            if (isFaces) {
                faces = i;
            } else {
                daily.completeChallenge(i);
            }
        }
        // The day has to count as unfinished again, because the round still to be played is the
        // one that must end it.
        daily.terminouTreino = false;
        return faces;
    }

    void completeTheDay(int streak) {
        const int coinsBefore = coins();
        DesafioDiarioManager& daily = *DesafioDiarioManager::instance();
        const int slot = finishAllButOneRound();
        daily.enterChallenge(slot);
        driver().loadScene("Rostos");
        playRound(AnswerMatch::Full);
        driver().wait(1);
        checkScreen();
        for (const char* button : {"continuarButton", "giftButton", "trainingCompleteButton"}) press(button);
        driver().wait(1);
        // The record counts the whole run, the screen only the current week: on Monday 22 March
        // the record holds 8 and the screen shows 1.
        EXPECT_EQ(record().diasSequencia, streak);
        // That screen shows one week, and counts from its Monday.
        EXPECT_EQ(driver().find("streakNumber")->property("text").toInt(),
                  std::min(streak, service<Clock>().today().dayOfWeek()));
        press("weekStreakButton");
        awaitScene("Home");
        EXPECT_THAT(coins() - coinsBefore, testing::AllOf(testing::Ge(8), testing::Le(12)));
    }

    /// Plays `days` days in a row. The faces' level is found `levelsLost` lower on the first of them.
    void playDays(QDate first, int days, int levelsLost) {
        // Stops at the first day with a failure, since each later day builds on the save that this
        // one leaves.
        for (int streak = 1; streak <= days && !HasFailure(); ++streak) {
            const QDate day = first.addDays(streak - 1);
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            // Coins and level are read before the hub opens, because a restart reloads the save
            // and time away can lower the level.
            const int coinsLastNight = coins();
            const int levelLastNight = gameRecord().highestTraining;
            // Restarts on days 1, 4, 7 and so on, so the first day of a run always begins with a
            // fresh launch.
            openTheHub(day, streak % 3 == 1);
            EXPECT_EQ(coins(), coinsLastNight);
            EXPECT_EQ(trainingLevel(), levelLastNight - (streak == 1 ? levelsLost : 0));
            // On the first day of the second run this expects 0: opening the hub after the days
            // away must have ended the old streak.
            EXPECT_EQ(record().diasSequencia, streak - 1);

            const int level = trainingLevel();
            greet(day);
            openTheGift();
            completeTheDay(streak);
            EXPECT_GE(gameRecord().highestTraining, level);
            // Kept as float, like the scores in the save, so that the two lists can be compared
            // for equality at the end.
            scores.push_back(static_cast<float>(DesafioDiarioManager::trainingScoreOf("Rostos")));
        }
    }

    std::map<QDate, QString> lessons;
    std::vector<float> scores;
};

TEST_F(ThirtyDays, OverAMonthsEndAndAWeekAway) {
    playDays({2027, 3, 15}, 20, 0);
    EXPECT_GT(gameRecord().highestTraining, 20);
    // The first run ends on 3 April, so nobody plays from the 4th to the 11th, and that absence
    // costs one level.
    playDays({2027, 4, 12}, 10, 1);
    ASSERT_EQ(scores.size(), 30U);

    // The lessons fall on days 1, 8 and 14 of the first run; the second run brings none, although
    // its streak starts again from 1.
    EXPECT_THAT(lessons, ElementsAre(Pair(QDate(2027, 3, 15), "Inicio"), Pair(QDate(2027, 3, 22), "UmaSemana"),
                                     Pair(QDate(2027, 3, 28), "Companhia")));
    EXPECT_EQ(record().totalConcluido, 90);
    ASSERT_EQ(record().treinoSalvo.size(), 2U);
    // One entry for each month, with a comma after every day: 17 days in March, then 3 and 10 in
    // April.
    EXPECT_EQ(record().treinoSalvo[0].diaJogado, "15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,");
    EXPECT_EQ(record().treinoSalvo[1].diaJogado, "1,2,3,12,13,14,15,16,17,18,19,20,21,");
    for (const QDate day : {QDate(2027, 3, 31), QDate(2027, 4, 1), QDate(2027, 4, 21)}) {
        EXPECT_EQ(moodOn(playerSave().humor, day), moodOf(day));
    }
    // A day within the absence has no mood at all, rather than a default one.
    EXPECT_EQ(moodOn(playerSave().humor, {2027, 4, 4}), std::nullopt);

    const Habilidades trained = DesafioDiarioManager::instance()->slotOf("Rostos")->desafioAtivo->habilidade;
    const DadosTreinoData::Skill skill = playerSave().dadosTreino.skill(trained);
    EXPECT_THAT(scores, testing::Each(testing::Gt(0)));
    // The save keeps the seven latest scores and their dates, yet its best is taken over all
    // thirty days.
    EXPECT_EQ(skill.scores, std::vector(scores.end() - 7, scores.end()));
    EXPECT_THAT(skill.dates, ElementsAre("15/4", "16/4", "17/4", "18/4", "19/4", "20/4", "21/4"));
    EXPECT_EQ(skill.best, std::ranges::max(scores));

    driver().loadScene("Relatorio");
    driver().wait(2);
    EXPECT_TRUE(driver().showsText(QString::number(scores.back())));
}

}  // namespace
}  // namespace solvira
